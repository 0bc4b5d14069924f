/*
 * Pays cash for the current level's rating when the star button is tapped. The tap works out the
 * amount, shows it at once and starts the flying notes, while the payment itself travels along as
 * the flight's callback.
 */
#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "data/settings/audio_config.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/game_level_manager.h"
#include "store/analytics/analytics_util.h"
#include "ui/main/fly/fly_item_manager.h"

namespace Pellix {

// Turns the cinema's rating into cash. Every tap pays, so whoever places it must limit when it shows.
class PellixStarCollectButton : public Component {
    static constexpr int kFlyingNotes = 8;
    static constexpr int kCashPerStar = 30, kStarsPerBonus = 50;

    void OnCreate() override { starBtn->OnClick(this, &PellixStarCollectButton::OnStarClick); }

    void OnStarClick() {
        AudioManager::PlaySound(AudioConfig::Instance()->TrainNormal);
        const int rating = TruncToInt(
            PellixGameLevelManager::CurrentLevelTableData->GetTotalDataValueCurLevel(FacilityDataType::Rating));
        // The integer division raises the rate by one for each full 50 stars: a rating of 49 pays
        // 49 × 30 = 1470, 50 pays 50 × 31 = 1550, and 120 pays 120 × 32 = 3840.
        const int cash = rating * (rating / kStarsPerBonus + kCashPerStar);
        starCashCount->SetText(PellixUIManager::GetMoneyStr(cash));
        starCountAnim->SetActive(true);
        starCountAnim->SetTrigger("Play");
        // The amount is captured by value, so a rating that changes during the flight cannot make
        // the payment differ from the number shown.
        PellixFlyItemManager::Instance()->FlyFromWorldPos(FlyItemType::Cash, starForeground->GetRect().WorldPosition(),
                                                          kFlyingNotes, {this, [cash] { Pay(cash); }});
    }

    static void Pay(int cash) {
        PellixRecordManager::Data()->GetCurrentGameLevelRecordData().AddCash(cash, false);
        // Saving follows the credit so that the stored record includes it.
        PellixRecordManager::Instance()->Save();
        AnalyticsUtil::EasCashGet(cash, "star_collect");
    }

    Ref<Button> starBtn;
    Ref<Image> starForeground;
    Ref<Text> starCashCount;
    Ref<Animator> starCountAnim;
    FIELDS(starBtn, starForeground, starCashCount, starCountAnim);
};

REGISTER_COMPONENT(PellixStarCollectButton);

}  // namespace Pellix
