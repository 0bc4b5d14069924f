/*
 * Declares an ad network that plays trailers on the game's own screens and posts its answers
 * through a shared outbox. Each ad unit has a state of its own, which decides whether a load or a
 * show request is taken up.
 */
#pragma once

#include "services/ad_network.h"
#include "services/local/outbox.h"
#include "services/local/screens.h"

#include <array>

namespace Services {

// An ad network whose only ads are trailers for the game's own movies.
class LocalAds final : public AdNetwork {
public:
    LocalAds(Outbox& outbox, const Outages& outages, Screens& screens)
        : outbox(outbox), outages(outages), screens(screens) {}

    std::string Name() const override { return "house-trailers"; }
    void ValidateIntegration() override {}  // There are no adapters that could be missing.
    void Start(const Options& options) override;
    void StartAdQuality(const std::string& appKey, Engine::Callback<> onReady,
                        Engine::Callback<const std::string&, const std::string&> onFailed) override;

    void Load(AdUnit unit) override;
    bool IsReady(AdUnit unit) const override;
    void Show(AdUnit unit) override;

private:
    enum class State { Empty, Loading, Ready, Showing };

    // The unit's numeric value is the index, so AdUnit must stay within 0 and 1 unless the array
    // grows.
    State& StateOf(AdUnit unit) { return states[static_cast<size_t>(unit)]; }
    void FinishLoading(AdUnit unit);
    void FinishShowing(AdUnit unit, bool watched);
    void Raise(AdUnit unit, AdEvent event, std::string text = {});

    Outbox& outbox;
    // Held by reference, so a change to the outages takes effect at the next check.
    const Outages& outages;
    Screens& screens;
    std::array<State, 2> states{};
    bool started = false;
};

}  // namespace Services
