#pragma once

#include "framework/core/singleton.h"
#include "services/ad_network.h"
#include "store/ads/ads_handler.h"

namespace Pellix {

// Binds the game to the ads service: keeps a rewarded video loaded, pays rewards and reports impressions.
class AdsGooglePlayHandler : public Singleton<AdsGooglePlayHandler>, public IAdsHandler {
public:
    void Init() override;
    void HideBanner() override {}  // No banner is ever started.
    void ShowInterVideo(const std::string& sceneID) override;
    bool IsRewardVideoReady() override;
    void ShowRewardVideo(const std::string& sceneID, Callback<> callback) override;

    bool IsInterVideoReady() const;
    bool IsNativeAdReady() const { return false; }

    // The placement of the video that is being shown.
    std::string RewardVideoId;

private:
    void OnAdEvent(Services::AdUnit unit, Services::AdEvent event, const std::string& text);
    void OnRewardedEvent(Services::AdEvent event, const std::string& text);
    void OnRewardVideoWatched();

    Callback<> adVideoCallback;
};

}  // namespace Pellix
