#pragma once

#include "framework/core/singleton.h"
#include "store/ads/ads_handler.h"
#include "store/placeholders/ads_dummy_canvas.h"

namespace Pellix {

// Shows plain panels in place of ads, and is ready only some of the time, as a real service would be.
class PellixAdsDummyHandler : public Singleton<PellixAdsDummyHandler>, public IAdsHandler {
public:
    void Init() override;
    void HideBanner() override;
    void ShowInterVideo(const std::string& sceneID) override;
    bool IsRewardVideoReady() override;
    void ShowRewardVideo(const std::string& sceneID, Callback<> callback) override;

    void ShowSplash(const std::string& sceneID) const;
    void ShowBanner(const std::string& sceneID, BannerPos bannerPos) const;
    bool IsInterVideoReady() const;
    bool IsNativeAdReady() const;
    void ShowNativeAd(const std::string& sceneID, float x, float y, float width, float height) const;
    void HideNativeAd() const;
    void OnRewardVideoWatched();

    std::string RewardVideoId;

private:
    Callback<> adVideoCallback;
    Ref<AdsDummyCanvas> adsDummyCanvas;
};

}  // namespace Pellix
