/*
 * Holds two pop-ups of the box shop: a table of odds, and an offer of the free normal box. The
 * odds are filled in once from the gacha table. The offer has two modes, set through ChangeMode:
 * while the wait runs it counts down beside a video button, and when the wait ends it switches
 * itself to the free button. Both ways lead to the open box page and close the pop-up.
 */
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "store/ads/ad_manager.h"
#include "store/ads/video_button.h"
#include "store/analytics/analytics_util.h"
#include "store/boxes/box_payment.h"
#include "store/boxes/shop_open_box_page.h"
#include "store/shop/offers.h"

namespace Pellix {

// The odds of each box, worked out from the weights that the draw uses.
class PellixProbabilityInfoPop : public PellixUIBasePage {
    void OnCreate() override {
        CloseWith(btnClose, Sparkle::Yes);
        // Row 0 belongs to the Normal type and the others follow the order of the enum, so the
        // table's own order does not matter. A type without a row makes at throw.
        for (const GachaBoxData& box : TableManager::TbGachaBox().DataList())
            ShowOdds(*rows.at(ToInt(box.GachaBoxType) - ToInt(GachaBoxType::Normal)), box);
    }

    static void ShowOdds(const GameObject& line, const GachaBoxData& box) {
        // The order C, B, A, S has to match the texts odds0 to odds3.
        const std::array weights{box.WeightC, box.WeightB, box.WeightA, box.WeightS};
        const auto total = static_cast<float>(box.WeightC + box.WeightB + box.WeightA + box.WeightS);
        for (int i = 0; i < Count(weights); ++i) {
            const float percent = 100.f * static_cast<float>(weights[i]) / total;
            // Rounded to one decimal: weights 2, 1, 0, 0 give 66.7, 33.3 and two dashes. Because
            // of the rounding the shown odds need not add up to exactly 100, as with three equal
            // weights, which give 33.3 each.
            Offers::Part<Text>(line, Format("odds{0}", i))
                ->SetText(weights[i] > 0 ? Format("{0}%", std::round(percent * 10) / 10) : "-");
        }
    }

    Ref<Button> btnClose;
    std::vector<Ref<GameObject>> rows;
    FIELDS(btnClose, rows);
};

// Offers the free box, or a video in place of the wait for it.
class PellixShopFreeBoxAffirmPop : public PellixUIBasePage {
public:
    enum class Mode { Free, Video };

    void ChangeMode(Mode value) {
        mode = value;
        // Both video buttons are hidden before the mode is looked at, so the early return for Free
        // leaves neither of them behind.
        for (const Ref<Button>& button : {btnAd, btnSkipAd}) button->SetActive(false);
        btnFree->SetActive(mode == Mode::Free);
        timeNode->SetActive(mode == Mode::Video);
        if (mode == Mode::Free) return;
        ShowTimeLeft();
        VideoButton::ShowOrSkip(btnAd, btnSkipAd, VideoComeSceneId::freeBox);
    }

    void OnClose() override {
        PellixUIBasePage::OnClose();
        AnalyticsUtil::ResetPageAdShowCount(VideoComeSceneId::freeBox);
    }

private:
    static constexpr float kTickSeconds = 1;

    void OnCreate() override {
        CloseWith(closeBtn);
        btnFree->OnClick(this, &PellixShopFreeBoxAffirmPop::OnFreeClicked);
        for (const Ref<Button>& button : {btnAd, btnSkipAd})
            button->OnClick(this, &PellixShopFreeBoxAffirmPop::OnAdClicked);
    }

    void OnUpdate() override {
        // The same tick of just over a second as in the shop's cells keeps the countdown moving.
        if ((timer += Time::kFixedDelta) <= kTickSeconds) return;
        timer = 0;
        if (mode == Mode::Free) return;
        // When the wait ends with the pop-up open, the player gets the free button without opening
        // it again.
        if (SaveRecord().GetFreeBoxCd() > TimeSpan{})
            ShowTimeLeft();
        else
            ChangeMode(Mode::Free);
    }

    void ShowTimeLeft() { PellixUIManager::SetModelText(timeText, Offers::Countdown(SaveRecord().GetFreeBoxCd())); }

    void OnFreeClicked() {
        PlayClickSound();
        // The payment checks readiness itself; if it refuses, the pop-up stays open and nothing is
        // spent.
        if (BoxPayment::WithFreeBox()) OpenBox();
    }

    void OnAdClicked() {
        PlayClickSound();
        PellixAdManager::Instance()->ShowRewardVideo(VideoComeSceneId::freeBox,
                                                     {this, &PellixShopFreeBoxAffirmPop::OnVideoReward});
    }

    void OnVideoReward() {
        // Counted off once the video has been rewarded. The timed wait stays as it was, since the
        // video stands in for it.
        SaveRecord().AddFreeBoxCount(-1);
        OpenBox();
    }

    void OpenBox() {
        // The free flag puts the page in its free mode, where it can offer a further free box or
        // video.
        PellixShopOpenBoxPage::Present(BoxPayment::kNormalBox, true);
        OnClose();
    }

    Ref<Button> closeBtn, btnAd, btnSkipAd, btnFree;
    Ref<Text> timeText;
    Ref<GameObject> timeNode;
    FIELDS(closeBtn, btnAd, btnSkipAd, btnFree, timeText, timeNode);

    Mode mode = Mode::Free;
    float timer = 0;
};

REGISTER_COMPONENT(PellixProbabilityInfoPop);
REGISTER_COMPONENT(PellixShopFreeBoxAffirmPop);

}  // namespace Pellix
