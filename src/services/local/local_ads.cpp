/*
 * Moves each ad unit through loading, ready and showing, and tells the game of it through onEvent.
 * Load posts the end of the loading to the outbox, and FinishLoading then settles the unit's
 * state. Show hands over to the screens, whose callback leads to FinishShowing. Nothing loads
 * before Start.
 */
#include "services/local/local_ads.h"

namespace Services {
namespace {

// The game retries a failed load at once, so a failure takes its time.
constexpr float kSecondsToFail = 5;

}  // namespace

void LocalAds::Start(const Options& options) {
    started = true;
    if (!options.loadsManually) Load(AdUnit::Rewarded);
}

void LocalAds::StartAdQuality(const std::string& appKey, Engine::Callback<> onReady,
                              Engine::Callback<const std::string&, const std::string&> onFailed) {
    // An empty key fails and any other succeeds; either answer comes through the outbox.
    outbox.Post(outages.adsLag,
                [=] { appKey.empty() ? onFailed("ILLEGAL_APP_KEY", "The app key is empty.") : onReady(); });
}

void LocalAds::Load(AdUnit unit) {
    // A unit that is loading, ready or showing ignores the call, so repeated requests get a single
    // answer.
    if (!started || StateOf(unit) != State::Empty) return;
    StateOf(unit) = State::Loading;
    // The outage flag sets the delay here and is read again on delivery, so an outage that ends
    // while the load waits still gives a ready ad.
    outbox.Post(outages.adsLag, [this, unit] { FinishLoading(unit); }, outages.ads ? kSecondsToFail : 0);
}

void LocalAds::FinishLoading(AdUnit unit) {
    StateOf(unit) = outages.ads ? State::Empty : State::Ready;
    if (outages.ads)
        onEvent(unit, AdEvent::LoadFailed, "No ads to show");
    else
        onEvent(unit, AdEvent::Available, "");
}

// An outage hides a loaded ad without unloading it: the state stays Ready, and the ad is offered
// again once the outage ends.
bool LocalAds::IsReady(AdUnit unit) const { return !outages.ads && states[static_cast<size_t>(unit)] == State::Ready; }

void LocalAds::Show(AdUnit unit) {
    if (!IsReady(unit)) return Raise(unit, AdEvent::ShowFailed, "No ad is ready");
    StateOf(unit) = State::Showing;
    Raise(unit, AdEvent::Opened);
    if (unit == AdUnit::Interstitial) Raise(unit, AdEvent::Shown);
    outbox.Post(outages.adsLag, [this, unit] {
        const char* unitName = unit == AdUnit::Rewarded ? "rewarded_video" : "interstitial";
        onImpression(AdImpression{std::nullopt, Name(), unitName, "default", "trailer"});
    });
    screens.ShowTrailer([this, unit](bool watched) { FinishShowing(unit, watched); });
}

void LocalAds::FinishShowing(AdUnit unit, bool watched) {
    // The next trailer is always at hand, so a page that offers another video right away finds one.
    StateOf(unit) = State::Ready;
    // The reward is posted ahead of Closed, and an interstitial or an unwatched trailer earns
    // none.
    if (watched && unit == AdUnit::Rewarded) Raise(unit, AdEvent::RewardEarned);
    Raise(unit, AdEvent::Closed);
}

void LocalAds::Raise(AdUnit unit, AdEvent event, std::string text) {
    outbox.Post(outages.adsLag, [this, unit, event, text = std::move(text)] { onEvent(unit, event, text); });
}

}  // namespace Services
