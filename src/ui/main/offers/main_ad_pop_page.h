#pragma once

#include <string>

#include "ui/main/offers/video_offer_page.h"

namespace Pellix {

class PellixPopBottomPacks;

// The pop-up of a timed offer. Whoever opens it hangs the reward on it.
class PellixMainAdPopPage : public VideoOfferPage {
public:
    void SetValueText(std::string_view value);
    // Fills the value into the text's own term.
    void SetValueModelText(std::string_view value);
    void SetRewardValue(int value) { rewardValue = value; }
    void OnCloseClick() override;

    Callback<> onVideoReward;
    int rewardValue = 0;

private:
    void OnCreate() override;
    void OnVideoReward() override;
    void UpdateStates() override;
    void OnBottomPacksGo();

    Ref<Text> textValue;
    Ref<PellixPopBottomPacks> pellixPopBottomPacks;
    FIELDS(textValue, pellixPopBottomPacks);
};

}  // namespace Pellix
