#pragma once

#include "framework/ui/ui_base_page.h"
#include "framework/ui/video_scene.h"

namespace Pellix {

// A pop-up that offers something for a rewarded video. Owners of no-ads get a skip button in the video button's
// place, and during the extra-cash tutorial the only button is the free one.
class VideoOfferPage : public PellixUIBasePage {
public:
    void OnOpen() override;
    void OnClose() override;

    // Gets whether the reward was earned.
    Callback<bool> onPageClose;

protected:
    void OnCreate() override;
    virtual void OnVideoReward() = 0;
    virtual void UpdateStates();
    static bool IsFreeInTutorial();

    VideoComeSceneId videoSceneId{};
    Ref<Button> closeBtn;
    bool isRewarded = false;

private:
    void OnAdClick();
    void OnFreeClick();
    void Reward();

    Ref<Button> btnAd, btnSkipAd;
    OptionalRef<Button> btnFree;
    FIELDS(videoSceneId, closeBtn, btnAd, btnSkipAd, btnFree);
};

}  // namespace Pellix
