/*
 * Offers timed star collecting for a watched video and broadcasts its opening and closing, so that
 * listeners can follow the page without knowing it.
 */
#include "data/save/record_manager.h"
#include "data/settings/game_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "ui/main/offers/video_offer_page.h"

namespace Pellix {

// Offers to collect the season's stars for the player for a while.
class PellixAutoCollectStarPage : public VideoOfferPage {
public:
    void OnOpen() override {
        VideoOfferPage::OnOpen();
        // Shown divided by 60, so a configured 300 reads as 5.
        PellixUIManager::SetModelText(textValue, GameConfig::Instance()->ADAutoCollectStarDuration / 60);
        Messenger<bool>::Broadcast("OnAutoCollectStarPageOpen", true);
    }

    void OnClose() override {
        VideoOfferPage::OnClose();
        Messenger<bool>::Broadcast("OnAutoCollectStarPageOpen", false);
        // Carries true when the page closes without a reward.
        Messenger<bool>::Broadcast("ResetAutoCollectStarCd", !isRewarded);
    }

private:
    void OnVideoReward() override {
        // Sets the time to the full duration and does not add to what was left.
        PellixRecordManager::Data()->GetCurrentGameLevelRecordData().AutoCollectStarDuration =
            GameConfig::Instance()->ADAutoCollectStarDuration;
        PellixRecordManager::Instance()->Save();
        OnClose();
    }

    Ref<Text> textValue;
    FIELDS(textValue);
};

REGISTER_COMPONENT(PellixAutoCollectStarPage);

}  // namespace Pellix
