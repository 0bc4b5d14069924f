#pragma once

#include "engine/core/callback.h"

#include <optional>
#include <string>

namespace Services {

enum class AdUnit { Rewarded, Interstitial };
enum class AdEvent { Available, Unavailable, LoadFailed, Opened, Shown, ShowFailed, Clicked, RewardEarned, Closed };

struct AdImpression {
    std::optional<double> revenue;
    std::string network, unit, placement, instanceName;
};

// The ads-mediation service. A show goes: Opened, an impression, RewardEarned only if it was watched, Closed.
class AdNetwork {
public:
    struct Metadata {
        std::string key, value;
    };
    struct Options {
        std::string appKey;
        std::vector<Metadata> metadata;
        bool loadsManually = false;
        bool tracksNetworkState = false;
        bool hasConsent = false;
    };

    virtual ~AdNetwork() = default;

    // What the service calls itself in revenue reports.
    virtual std::string Name() const = 0;

    virtual void ValidateIntegration() = 0;
    virtual void Start(const Options& options) = 0;
    virtual void StartAdQuality(
        const std::string& appKey, Engine::Callback<> onReady,
        Engine::Callback<const std::string& /*error*/, const std::string& /*message*/> onFailed) = 0;

    // Does nothing while an ad of that unit is loading or loaded.
    virtual void Load(AdUnit unit) = 0;
    virtual bool IsReady(AdUnit unit) const = 0;
    virtual void Show(AdUnit unit) = 0;

    // The text is the error of a failure, or the placement's name for a click.
    Engine::Signal<AdUnit, AdEvent, const std::string&> onEvent;
    Engine::Signal<const std::optional<AdImpression>&> onImpression;
};

}  // namespace Services
