#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

enum class BannerPos { Bottom, Top };

// The panels of the placeholder ads. Only the video's reward button pays; its close button does not.
class AdsDummyCanvas : public Component {
public:
    void ShowBanner(BannerPos pos);
    void SetBannerPosition(BannerPos bannerPos);
    void HideBanner();
    void ShowInterstitial();
    void CloseInterstitial();
    void ShowRewardedVideo();
    void CloseRewardedVideo();
    void GetVideoReward();
    // In pixels from the top left.
    void ShowNativeAd(float x, float y, float width, float height);
    void CloseNativeAd();

private:
    void OnCreate() override;

    Ref<RectTransform> bannerObject, nativeObject;
    Ref<GameObject> interstitialObject, rewardedVideoObject, nativeContainer;
    Ref<Button> closeInterstitial, closeRewardedVideo, closeNativeAd, getVideoReward;
    FIELDS(bannerObject, nativeObject, interstitialObject, rewardedVideoObject, nativeContainer, closeInterstitial,
           closeRewardedVideo, closeNativeAd, getVideoReward);
};

}  // namespace Pellix
