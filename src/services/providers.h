#pragma once

#include <memory>

namespace Services {

class AdNetwork;
class Attribution;
class Backend;
class EventAnalytics;
class ProductAnalytics;
class SignIn;
class SocialNetwork;
class StoreBridge;

// Whoever serves each of the outside services in this run.
// They all answer on the main thread and on a later frame, never inside the call.
class Providers {
public:
    static void Install(std::unique_ptr<Providers> providers);
    static bool IsInstalled();

    // Throws while none are installed.
    static Providers& Get();

    virtual ~Providers() = default;

    virtual StoreBridge& Store() = 0;
    virtual AdNetwork& Ads() = 0;
    virtual Backend& Accounts() = 0;
    virtual SignIn& GamesSignIn() = 0;
    virtual EventAnalytics& Events() = 0;
    virtual ProductAnalytics& Product() = 0;
    virtual Attribution& Campaigns() = 0;
    virtual SocialNetwork& Social() = 0;
};

}  // namespace Services
