/*
 * Refreshes a video button through one method, UpdateAdBtn, which Follow calls at once and
 * UIRefresh calls again later. Each pass asks PellixAdManager whether a video is ready, and that
 * question may itself start a load.
 */
#include "store/ads/video_button.h"

#include "data/save/record_manager.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "framework/widgets/ui_refresh.h"
#include "store/ads/ad_manager.h"
#include "store/analytics/analytics_util.h"

namespace Pellix {

// Reuses the component when the button already has one, so repeated calls do not stack up
// refreshes.
VideoButton& VideoButton::On(const Ref<Button>& button) { return *button->Object().GetOrAddComponent<VideoButton>(); }

void VideoButton::OnCreate() {
    Object().GetOrAddComponent<UIRefresh>()->SetCallback({this, &VideoButton::UpdateAdBtn});
}

void VideoButton::Follow(VideoComeSceneId videoScene, Look enabledLook) {
    scene = videoScene;
    look = enabledLook;
    // The scene and look have to be set first, since UpdateAdBtn reads both.
    UpdateAdBtn();
}

void VideoButton::ShowOrSkip(const Ref<Button>& btnAd, const Ref<Button>& btnSkipAd, VideoComeSceneId videoScene) {
    const bool isNoAds = PellixRecordManager::Data()->isNoAds;
    btnSkipAd->SetActive(isNoAds);
    btnAd->SetActive(!isNoAds);
    // Owners get no Follow here, so this call reports no look to the analytics for them.
    if (!isNoAds) On(btnAd).Follow(videoScene);
}

void VideoButton::UpdateAdBtn() {
    const bool isReady = PellixAdManager::Instance()->HasVideo();
    if (look == Look::Green)
        PellixUIManager::ChangeGreenButtonTextColorInteractable(GetComponent<Button>(), isReady);
    else
        PellixUIManager::ChangePurpleButtonTextColorInteractable(GetComponent<Button>(), isReady);
    Find("hasAds")->SetActive(isReady);
    Find("noAds")->SetActive(!isReady);
    AnalyticsUtil::OnRewardVideoBtnShow(scene, isReady);
}

}  // namespace Pellix
