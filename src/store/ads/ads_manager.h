#pragma once

#include "engine/time/date_time.h"
#include "store/ads/ads_handler.h"

namespace Pellix {

// The one door to the ads service. Pages go through PellixAdManager.
class AdsManager {
public:
    static void Init();

    // Asking starts a load when there is no video.
    static bool IsRewardVideoReady();
    static void ShowRewardVideo(const std::string& sceneID, Callback<> adVideoCallback);
    static void ShowInterVideo(const std::string& sceneID, bool showTips = false);
    static void HideBanner();

    // No interstitials; rewarded videos are still shown.
    static bool IsAdFree();
    static void SetIsAdFree(bool adFree);
    // No ads at all: rewards are paid at once.
    static bool HideAllAds();
    static void SetHideAllAds(bool hide);

    static inline std::string rewardAdPlatform;
    static inline DateTime LastShowAdTime;

private:
    static void RegisterGMHelper();
};

}  // namespace Pellix
