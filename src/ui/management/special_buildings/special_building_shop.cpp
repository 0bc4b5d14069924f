/*
 * Runs a timer that raises a cash bubble over a stall and pays out when it is clicked. The
 * bubble's scale doubles as its state: zero means hidden, and OnUpdate starts a new one only from
 * there. A claim pays and saves before the animations, then sets the scale back to zero.
 */
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/core/build_config.h"
#include "framework/tween/tween_extensions.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "ui/main/fly/fly_item_manager.h"

namespace Pellix {

// A bubble that comes up over a street stall every so often, and pays a share of the day's profit.
class PellixSpecialBuildingShop : public Component {
    static constexpr float kGrowSeconds = 0.6f;
    static constexpr int kFlyingNotes = 8;
    static inline const Vec3 kShownScale{2, 2, 1};

    void OnStart() override {
        cashClaim->OnClick(this, &PellixSpecialBuildingShop::OnClaimClick);
        cashClaim->Object().SetLocalScale(0);
        cashAnim->SetActive(false);
    }

    void OnUpdate() override {
        // Unscaled time, so changes of the game's time scale do not affect the wait.
        normalTimeElapsed += Time::UnscaledDelta();
        if (normalTimeElapsed < static_cast<float>(Rules().HotDogInterval)) return;
        normalTimeElapsed = 0;
        // A bubble that is growing or waiting is left as it is, so unclaimed ones do not pile up;
        // the timer merely starts over.
        if (cashClaim->Object().LocalScale() == Vec3{})
            growth = TweenExtensions::MDOScale(&cashClaim->Object(), kShownScale, kGrowSeconds);
    }

    void OnClaimClick() {
        // The next bubble is a full interval away from the claim, not from the last one's
        // appearance.
        normalTimeElapsed = 0;
        // The setting is used as a plain factor and the fraction is dropped: a profit of 1250 at
        // 0.05 gives 62.5, paid as 62.
        const int cash =
            TruncToInt(PellixDistrictsManager::Current->GetTotalProfitPerDay() * Rules().HotDogProfitPercent);
        MLog::Log("SpecialBuildingShop", Format("sp cash get {0}", cash));
        PellixUIBasePage::PlayClickSound();
        CinemaRecord().AddCash(cash, false);
        PellixRecordManager::Instance()->Save();

        cashCount->SetText(PellixUIManager::GetMoneyStr(cash));
        cashAnim->SetActive(true);
        cashAnim->SetTrigger("pop");
        PellixFlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, cashClaim->GetRect().ScreenPoint(),
                                                             kFlyingNotes,
                                                             {this, [this] { cashAnim->SetActive(false); }});
        // A bubble that went on growing could be claimed again.
        if (growth) growth->Kill();
        cashClaim->Object().SetLocalScale(0);
        AnalyticsUtil::EasCashGet(cash, "obtain_cash_building");
    }

    Ref<Button> cashClaim;
    Ref<Text> cashCount;
    Ref<Animator> cashAnim;
    FIELDS(cashClaim, cashCount, cashAnim);

    float normalTimeElapsed = 0;
    // Empty until the first bubble grows, hence the test before Kill.
    TweenCasePtr growth;
};

REGISTER_COMPONENT(PellixSpecialBuildingShop);

}  // namespace Pellix
