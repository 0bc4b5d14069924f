#pragma once

#include "services/local/local_ads.h"
#include "services/local/local_analytics.h"
#include "services/local/local_backend.h"
#include "services/local/local_store.h"
#include "services/providers.h"

namespace Services {

// A working stand-in for every outside service, all on this machine.
class LocalProviders final : public Providers {
public:
    struct Setup {
        std::unique_ptr<Engine::KeyValueStore> records;
        std::unique_ptr<Screens> screens;
        std::filesystem::path analyticsFolder;  // empty: analytics are dropped
        uint64_t newDeviceId = 0;               // used when the records name no device yet
    };

    explicit LocalProviders(Setup setup);

    // The installed providers when they are local ones.
    static LocalProviders* Current();

    // Sends the answers that are due; called once a frame.
    void Step(float elapsed);

    // Writes out whatever still waits in memory.
    void Flush();
    // The same, after the game's last words.
    void Quit();

    LocalStore& Store() override { return store; }
    LocalAds& Ads() override { return ads; }
    LocalBackend& Accounts() override { return backend; }
    LocalSignIn& GamesSignIn() override { return signIn; }
    EventAnalytics& Events() override { return events; }
    ProductAnalytics& Product() override { return product; }
    Attribution& Campaigns() override { return attribution; }
    SocialNetwork& Social() override { return social; }

    Outages outages;

private:
    Setup setup;
    Outbox outbox;
    bool isNewInstall;
    std::string deviceId;
    float sinceFlush = 0;

    EventFile eventsFile{setup.analyticsFolder, "events"};
    EventFile productFile{setup.analyticsFolder, "product"};
    EventFile attributionFile{setup.analyticsFolder, "attribution"};
    EventFile socialFile{setup.analyticsFolder, "social"};

    LocalStore store{*setup.records, outbox, outages, *setup.screens, deviceId};
    LocalAds ads{outbox, outages, *setup.screens};
    LocalBackend backend{*setup.records, outbox, outages};
    LocalSignIn signIn{outbox, deviceId};
    LocalEventAnalytics events{eventsFile, outbox};
    LocalProductAnalytics product{productFile, deviceId, isNewInstall};
    LocalAttribution attribution{attributionFile, deviceId};
    LocalSocialNetwork social{socialFile, outbox, deviceId};
};

}  // namespace Services
