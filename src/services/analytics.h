#pragma once

#include "engine/core/callback.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Services {

// An event's properties, in the order they are sent.
using PropertyValue = std::variant<std::string, int, float, double, bool>;
using Properties = std::vector<std::pair<std::string, PropertyValue>>;

std::string ToJson(const PropertyValue& value);
std::string ToJson(const Properties& properties);

// Named events with typed parameters. It accepts events before its dependency check has ended.
class EventAnalytics {
public:
    static constexpr const char* kAvailable = "Available";
    static constexpr const char* kLoginEvent = "login";

    virtual ~EventAnalytics() = default;
    virtual void CheckDependencies(Engine::Callback<const std::string& /*status*/> onChecked) = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(const std::string& name, const Properties& parameters) = 0;
};

// The game's own vocabulary, sent to a collection server in the device's time zone.
class ProductAnalytics {
public:
    struct Options {
        std::string appId, serverAddress;
        bool logs = false;
        bool tracksInstallStartAndEnd = false;
    };

    virtual ~ProductAnalytics() = default;
    virtual std::string DistinctId() = 0;
    virtual void SetDistinctId(const std::string& id) = 0;
    virtual void Start(const Options& options) = 0;
    virtual void Track(const std::string& name, const Properties& properties) = 0;
};

// One impression's revenue, as the attribution service takes it.
struct AdRevenueInfo {
    std::string source;
    double revenue = 0;
    std::string currency, network, unit, placement;
};

// Tells which campaign brought the player. Its events are named by tokens.
class Attribution {
public:
    enum class Environment { Sandbox, Production };
    struct Options {
        std::string appToken;
        Environment environment = Environment::Production;
        bool logsVerbosely = false;
    };

    virtual ~Attribution() = default;
    virtual void Start(const Options& options) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackRevenue(const std::string& token, float amount, const std::string& currency) = 0;
    virtual void TrackAdRevenue(const AdRevenueInfo& info) = 0;

    // Empty until the service has started.
    virtual std::string DeviceId() = 0;
};

// A social network: app activation, login, sharing and app events.
class SocialNetwork {
public:
    struct Result {
        std::string error;
        bool cancelled = false;
        std::string raw, userId;
    };
    struct Post {
        std::string url, title, caption, description, imageUrl;
    };
    using Answer = Engine::Callback<const std::optional<Result>&>;

    virtual ~SocialNetwork() = default;
    virtual bool IsInitialised() const = 0;
    virtual void Init(Engine::Callback<> onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void EnableAdvertiserTracking() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogIn(const std::vector<std::string>& permissions, Answer answer) = 0;
    virtual void ShareLink(const Post& post, Answer answer) = 0;
    virtual void ShareFeed(const Post& post, Answer answer) = 0;
    virtual void LogAppEvent(const std::string& key, std::optional<float> valueToSum, const Properties& parameters) = 0;
};

}  // namespace Services
