/*
 * Answers ad calls with panels on a canvas and decides at random whether an ad is ready.
 * ShowRewardVideo stores a callback, and the canvas's reward button brings control back to
 * OnRewardVideoWatched, which runs it. Init must come first, as it creates the canvas that the
 * other calls use.
 */
#include "store/placeholders/ads_dummy_handler.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/text/format.h"
#include "framework/core/build_config.h"

namespace Pellix {
namespace {

constexpr float kRewardVideoOdds = 0.82f;

bool TossCoin(const std::string& question) {
    // Each call draws anew, so two checks in a row can disagree; a caller should act on one
    // answer.
    const bool isReady = Random::Range(0, 2) == 1;
    Log::Info(question + " " + ToString(isReady));
    return isReady;
}

}  // namespace

void PellixAdsDummyHandler::Init() { adsDummyCanvas = Template("UI/AdsDummyCanvas").Instantiate<AdsDummyCanvas>(); }

void PellixAdsDummyHandler::ShowSplash(const std::string&) const { Log::Info("PellixAdsDummyHandler ShowSplash"); }

void PellixAdsDummyHandler::ShowBanner(const std::string&, BannerPos bannerPos) const {
    if (!BuildConfig::Instance()->IsScreenShotMode) adsDummyCanvas->ShowBanner(bannerPos);
}

void PellixAdsDummyHandler::HideBanner() {
    Log::Info("HideBanner");
    adsDummyCanvas->HideBanner();
}

bool PellixAdsDummyHandler::IsInterVideoReady() const { return TossCoin("IsInterVideoReady"); }
void PellixAdsDummyHandler::ShowInterVideo(const std::string&) { adsDummyCanvas->ShowInterstitial(); }

bool PellixAdsDummyHandler::IsRewardVideoReady() { return Random::Value() < kRewardVideoOdds; }

void PellixAdsDummyHandler::ShowRewardVideo(const std::string& sceneID, Callback<> callback) {
    Log::Info("ShowRewardVideo " + sceneID);
    RewardVideoId = sceneID;
    // This replaces a callback still waiting from a video that was closed unwatched, and that one
    // is then never run.
    adVideoCallback = std::move(callback);
    adsDummyCanvas->ShowRewardedVideo();
}

void PellixAdsDummyHandler::OnRewardVideoWatched() {
    Log::Info("OnRewardVideoWatched");
    RewardVideoId.clear();
    // The member is emptied before the callback runs, so a callback that asks for another video
    // can store a new one without losing it.
    std::exchange(adVideoCallback, nullptr)();
}

bool PellixAdsDummyHandler::IsNativeAdReady() const { return TossCoin("IsNativeAdReady"); }

void PellixAdsDummyHandler::ShowNativeAd(const std::string& sceneID, float x, float y, float width,
                                         float height) const {
    Log::Info("ShowNativeAd " + sceneID);
    adsDummyCanvas->ShowNativeAd(x, y, width, height);
}

void PellixAdsDummyHandler::HideNativeAd() const {
    Log::Info("HideNativeAd");
    adsDummyCanvas->CloseNativeAd();
}

}  // namespace Pellix
