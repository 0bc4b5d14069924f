/*
 * Forwards ad calls to the installed handler after applying the switches that turn ads off.
 * hideAllAds and screenshot mode pay rewards at once and drop interstitials, while IsAdFree drops
 * interstitials only. Init installs the handler that the forwarded calls go through.
 */
#include "store/ads/ads_manager.h"

#include "engine/text/format.h"
#include "framework/core/build_config.h"
#include "framework/core/game_settings_prefs.h"
#include "framework/debug/debug_gui.h"
#include "framework/debug/gm_manager.h"
#include "store/ads/ads_google_play_handler.h"
#include "store/installed_handler.h"

namespace Pellix {
namespace {

constexpr double kSecondsSinceLastAdAtStart = 80;

InstalledHandler<IAdsHandler> adsHandler;
// Lives in memory and starts as false in each run, unlike the ad-free flag, which goes through
// GameSettingsPrefs.
bool hideAllAds = false;

bool SkipsAllAds() { return hideAllAds || BuildConfig::Instance()->IsScreenShotMode; }

}  // namespace

void AdsManager::Init() {
    IAdsHandler& handler = adsHandler.Install(*AdsGooglePlayHandler::Instance());
    if (!BuildConfig::Instance()->IsScreenShotMode) handler.Init();
    if (BuildConfig::IsDebug()) GMManager::OnDrawInstruct.Add(&RegisterGMHelper);
    // Puts the last ad 80 seconds in the past, so code that measures from LastShowAdTime sees 80
    // seconds elapsed at launch.
    LastShowAdTime = DateTime::UtcNow().AddSeconds(-kSecondsSinceLastAdAtStart);
}

bool AdsManager::IsRewardVideoReady() { return adsHandler.Call(&IAdsHandler::IsRewardVideoReady); }

void AdsManager::ShowRewardVideo(const std::string& sceneID, Callback<> adVideoCallback) {
    if (SkipsAllAds()) return adVideoCallback();
    adsHandler.Call(&IAdsHandler::ShowRewardVideo, sceneID, adVideoCallback);
    // Marks when the video was requested, not when it ended. The skipped path above returns
    // earlier and leaves the time as it was.
    LastShowAdTime = DateTime::UtcNow();
}

void AdsManager::ShowInterVideo(const std::string& sceneID, bool /*showTips*/) {
    if (SkipsAllAds() || IsAdFree()) return;
    adsHandler.Call(&IAdsHandler::ShowInterVideo, sceneID);
    LastShowAdTime = DateTime::UtcNow();
}

void AdsManager::HideBanner() { adsHandler.Call(&IAdsHandler::HideBanner); }

bool AdsManager::IsAdFree() { return GameSettingsPrefs::GetBool("IsAdFree", false); }

void AdsManager::SetIsAdFree(bool adFree) {
    GameSettingsPrefs::SetBool("IsAdFree", adFree);
    if (adFree) HideBanner();
}

bool AdsManager::HideAllAds() { return hideAllAds; }

void AdsManager::SetHideAllAds(bool hide) {
    hideAllAds = hide;
    if (hide) HideBanner();
}

// The labels say "remove ads other than rewarded" and "remove all ads"; each button flips the
// matching flag.
void AdsManager::RegisterGMHelper() {
    DebugGui::Space(10);
    DebugGui::Label("去除激励之外的广告:  " + ToString(IsAdFree()));
    DebugGui::Label("去除所有广告: " + ToString(HideAllAds()));
    DebugGui::Space(5);
    if (DebugGui::Button("开/关 激励之外的广告")) SetIsAdFree(!IsAdFree());
    DebugGui::Space(5);
    if (DebugGui::Button("开/关 所有广告")) SetHideAllAds(!HideAllAds());
    DebugGui::Space(10);
}

}  // namespace Pellix
