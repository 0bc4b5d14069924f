/*
 * Turns the game's requests for ads into calls on the ad network, and the network's events back
 * into rewards, analytics and new loads. Init hooks up the events and asks for the first rewarded
 * video. ShowRewardVideo then stores the placement and callback that later events use: Opened and
 * Clicked report the placement, and RewardEarned pays through the callback. Loading is manual, so
 * the events that use up a video also ask for the next one.
 */
#include "store/ads/ads_google_play_handler.h"

#include "engine/core/log.h"
#include "engine/text/format.h"
#include "framework/core/build_config.h"
#include "store/ads/ads_manager.h"
#include "store/analytics/analytics_manager.h"
#include "store/outside.h"
#include "store/service_config.h"

namespace Pellix {
namespace {

using Services::AdEvent;
using Services::AdUnit;

constexpr const char* kPlatform = "google";

Services::AdNetwork& Network() { return Outside().Ads(); }
void Trace(const std::string& line) { MLog::Log("AdsGooglePlayHandler", line); }
void LoadRewardVideo() { Network().Load(AdUnit::Rewarded); }

void OnAdQualityReady() { Log::Info("AdsGooglePlayHandler: adQualitySdkInitSuccess"); }

void OnAdQualityFailed(const std::string& error, const std::string& message) {
    Log::Info("AdsGooglePlayHandler: adQualitySdkInitFailed " + error + " message: " + message);
}

// A case that breaks goes on to the Load at the end, and one that returns skips it. So an
// interstitial that was closed or failed to show is followed by a new request, while a failed load
// is only traced.
void OnInterstitialEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Available: return Trace("InterstitialOnAdReadyEvent");
        case AdEvent::LoadFailed: return Trace("InterstitialOnAdLoadFailed");
        case AdEvent::Shown: return Trace("InterstitialOnAdShowSucceededEvent");
        case AdEvent::ShowFailed: Trace("InterstitialOnAdShowFailedEvent"); break;
        case AdEvent::Closed: Trace("InterstitialOnAdClosedEvent"); break;
        default: return;
    }
    Network().Load(AdUnit::Interstitial);
}

void ImpressionDataReadyEvent(const std::optional<Services::AdImpression>& impression) {
    if (!impression) return Log::Info("Impression without data");
    // An impression may come without a revenue; it is then reported as 0 USD rather than dropped.
    const double revenue = impression->revenue.value_or(0);
    Log::Info(Format("Impression: {0} {1} {2}", impression->network, impression->unit, revenue));
    AnalyticsManager::AdRevenue(
        AdRevenueInfo{Network().Name(), revenue, "USD", impression->network, impression->unit, impression->placement});
    Outside().Events().LogEvent("ad_impression", {{"ad_platform", Network().Name()},
                                                  {"ad_source", impression->network},
                                                  {"ad_unit_name", impression->unit},
                                                  {"ad_format", impression->instanceName},
                                                  {"currency", "USD"},
                                                  {"value", revenue}});
}

}  // namespace

void AdsGooglePlayHandler::Init() {
    Trace("AdsGooglePlayHandler Init");
    const ServiceConfig& config = *ServiceConfig::Instance();
    Services::AdNetwork::Options options{.appKey = config.adsAppKey,
                                         .metadata = {},
                                         .loadsManually = true,
                                         .tracksNetworkState = true,
                                         .hasConsent = true};
    for (const ServiceConfig::Flag& flag : config.adsMetadata) options.metadata.push_back({flag.key, flag.value});

    Network().ValidateIntegration();
    Network().onImpression.Set(&ImpressionDataReadyEvent);
    Network().Start(options);
    Network().StartAdQuality(config.adsAppKey, &OnAdQualityReady, &OnAdQualityFailed);
    // Has to be set before the first load below, or an early answer to it would find no listener.
    Network().onEvent.Set({this, &AdsGooglePlayHandler::OnAdEvent});
    LoadRewardVideo();
}

bool AdsGooglePlayHandler::IsRewardVideoReady() {
    Trace("AdsGooglePlayHandler IsRewardVideoReady");
    const bool isReady = Network().IsReady(AdUnit::Rewarded);
    // The load only helps a later call: this one still returns the state read before it. A caller
    // that gets false has to ask again, as AdButton does every 3 seconds.
    if (!isReady) LoadRewardVideo();
    return isReady;
}

void AdsGooglePlayHandler::ShowRewardVideo(const std::string& sceneID, Callback<> callback) {
    Trace("ShowRewardVideo " + sceneID);
    // Both are stored before Show because the events it triggers read them. A second request made
    // before the reward replaces the first one's callback, which is then dropped.
    RewardVideoId = sceneID;
    adVideoCallback = std::move(callback);
    Network().Show(AdUnit::Rewarded);
}

bool AdsGooglePlayHandler::IsInterVideoReady() const {
    const bool isReady = Network().IsReady(AdUnit::Interstitial);
    Trace("IsInterVideoReady " + ToString(isReady));
    return isReady;
}

void AdsGooglePlayHandler::ShowInterVideo(const std::string& sceneID) {
    Trace("AdsGooglePlayHandler ShowInterVideo " + sceneID);
    Network().Show(AdUnit::Interstitial);
}

void AdsGooglePlayHandler::OnAdEvent(AdUnit unit, AdEvent event, const std::string& text) {
    if (unit == AdUnit::Rewarded)
        OnRewardedEvent(event, text);
    else
        OnInterstitialEvent(event);
}

void AdsGooglePlayHandler::OnRewardedEvent(AdEvent event, const std::string& text) {
    switch (event) {
        case AdEvent::Available: return Trace("RewardedVideoOnAdAvailable");
        case AdEvent::Unavailable: Trace("RewardedVideoOnAdUnavailable"); return LoadRewardVideo();
        case AdEvent::LoadFailed: Log::Warning("A rewarded video failed to load: " + text); return LoadRewardVideo();
        // The callback is kept here, so a reward event that arrives after the closing is still
        // paid. Without such an event it stays until the next request replaces it.
        case AdEvent::Closed: return LoadRewardVideo();
        case AdEvent::RewardEarned:
            Trace("RewardedVideoOnAdRewardedEvent");
            OnRewardVideoWatched();
            return LoadRewardVideo();
        case AdEvent::Opened:
            Trace("RewardedVideoOnAdOpenedEvent");
            AdsManager::rewardAdPlatform = kPlatform;
            return AnalyticsManager::OnAdShow(kPlatform, AnalyticsManager::kRewardedVideo, RewardVideoId);
        case AdEvent::Clicked:
            Trace("RewardedVideoOnAdClickedEvent");
            // For a click, the event's text serves as the platform name; OnRewardVideoWatched puts
            // kPlatform back before the reward is paid.
            AdsManager::rewardAdPlatform = text;
            return AnalyticsManager::OnAdClick(text, AnalyticsManager::kRewardedVideo, RewardVideoId);
        case AdEvent::Shown:
        case AdEvent::ShowFailed: return;
    }
}

void AdsGooglePlayHandler::OnRewardVideoWatched() {
    AdsManager::rewardAdPlatform = kPlatform;
    RewardVideoId.clear();
    // The callback is taken out of the member before it runs. If it asks for another video,
    // ShowRewardVideo can store a new placement and callback, and nothing here overwrites them
    // afterwards.
    std::exchange(adVideoCallback, nullptr)();
}

}  // namespace Pellix
