/*
 * Switches the panels that stand in for a banner, an interstitial, a rewarded video and a native
 * ad. The two full-screen panels also mute the sound while they are up. A watched video is
 * reported to PellixAdsDummyHandler, which runs the stored callback; closing the panel reports
 * nothing.
 */
#include "store/placeholders/ads_dummy_canvas.h"

#include "engine/audio/audio_device.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "store/placeholders/ads_dummy_handler.h"

namespace Pellix {
namespace {

// The game is silent while an ad fills the screen.
void SetFullScreenAd(GameObject& ad, bool isShown) {
    ad.SetActive(isShown);
    AudioListener::SetVolume(isShown ? 0 : 1);
}

}  // namespace

REGISTER_COMPONENT(AdsDummyCanvas);

void AdsDummyCanvas::OnCreate() {
    Object().KeepAcrossScenes();
    HideBanner();
    CloseNativeAd();
    // SetActive is called directly, since the Close methods would also set the volume to 1.
    interstitialObject->SetActive(false);
    rewardedVideoObject->SetActive(false);
    closeInterstitial->OnClick(this, &AdsDummyCanvas::CloseInterstitial);
    closeRewardedVideo->OnClick(this, &AdsDummyCanvas::CloseRewardedVideo);
    closeNativeAd->OnClick(this, &AdsDummyCanvas::CloseNativeAd);
    getVideoReward->OnClick(this, &AdsDummyCanvas::GetVideoReward);
}

void AdsDummyCanvas::ShowBanner(BannerPos pos) {
    SetBannerPosition(pos);
    bannerObject->SetActive(true);
}

void AdsDummyCanvas::SetBannerPosition(BannerPos bannerPos) {
    if (bannerPos != BannerPos::Top && bannerPos != BannerPos::Bottom) return;
    // The same edge goes into pivot and anchors, so a zero offset puts the banner flush against
    // that side, across the full width.
    const float edge = bannerPos == BannerPos::Top ? 1 : 0;
    Placement& placement = bannerObject->EditPlacement();
    placement.pivot = {0.5f, edge};
    placement.anchor = Anchor{{0, edge}, {1, edge}, placement.pivot};
    bannerObject->SetAnchoredPosition({});
}

void AdsDummyCanvas::HideBanner() { bannerObject->SetActive(false); }
void AdsDummyCanvas::ShowInterstitial() { SetFullScreenAd(*interstitialObject, true); }
void AdsDummyCanvas::CloseInterstitial() { SetFullScreenAd(*interstitialObject, false); }
void AdsDummyCanvas::ShowRewardedVideo() { SetFullScreenAd(*rewardedVideoObject, true); }
void AdsDummyCanvas::CloseRewardedVideo() { SetFullScreenAd(*rewardedVideoObject, false); }

void AdsDummyCanvas::GetVideoReward() {
    // The panel closes before the reward is paid, so a callback that shows another video does not
    // have it closed again.
    CloseRewardedVideo();
    PellixAdsDummyHandler::Instance()->OnRewardVideoWatched();
}

void AdsDummyCanvas::ShowNativeAd(float x, float y, float width, float height) {
    const float scale = UiCamera::ScaleFactor();
    // The input's y grows downwards, so it is negated. At a scale of 2, the pixel point 301, 100
    // becomes 150, -50, with the fraction cut off.
    nativeObject->SetAnchoredPosition(glm::trunc(Vec2(x, -y) / scale));
    nativeObject->SetSize(glm::trunc(Vec2(width, height) / scale));
    nativeContainer->SetActive(true);
}

void AdsDummyCanvas::CloseNativeAd() { nativeContainer->SetActive(false); }

}  // namespace Pellix
