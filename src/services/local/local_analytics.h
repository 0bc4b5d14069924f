/*
 * Defines local versions of the event, product, attribution and social services, which share the
 * pattern of adding a named event with properties to an EventFile. Those that must answer a caller
 * also hold the outbox, so that the answer comes by way of it rather than from inside the call.
 * The files and the outbox are held by reference and have to outlive these objects.
 */
#pragma once

#include "services/analytics.h"
#include "services/local/event_file.h"
#include "services/local/outbox.h"

namespace Services {

// The four analytics services, each writing what it is told to a file of its own. Nothing leaves the machine.

class LocalEventAnalytics final : public EventAnalytics {
public:
    LocalEventAnalytics(EventFile& file, Outbox& outbox) : file(file), outbox(outbox) {}

    void CheckDependencies(Engine::Callback<const std::string&> onChecked) override;
    void EnableCollection() override {}  // A file is always ready to collect.
    void LogEvent(const std::string& name, const Properties& parameters) override { file.Add(name, parameters); }

private:
    EventFile& file;
    Outbox& outbox;
};

// Needs no outbox, since none of its methods takes a callback. Install, start and end events
// depend on the options given to Start, while Track writes regardless of them.
class LocalProductAnalytics final : public ProductAnalytics {
public:
    LocalProductAnalytics(EventFile& file, std::string deviceId, bool isNewInstall)
        : file(file), distinctId(std::move(deviceId)), isNewInstall(isNewInstall) {}

    // Not part of the interface's overrides: the owner calls it when the game quits, before the
    // files are flushed.
    void EndSession();

    std::string DistinctId() override { return distinctId; }
    void SetDistinctId(const std::string& id) override { distinctId = id; }
    void Start(const Options& options) override;
    void Track(const std::string& name, const Properties& properties) override { file.Add(name, properties); }

private:
    EventFile& file;
    // Begins as the device id. SetDistinctId replaces it, and app_start carries whichever id is
    // held when Start runs.
    std::string distinctId;
    // Stays set while Start is called without install tracking, so the first Start that has it
    // still records the install.
    bool isNewInstall;
    bool tracksEnd = false;
};

// Uses the token itself as the event's name in the file.
class LocalAttribution final : public Attribution {
public:
    LocalAttribution(EventFile& file, std::string deviceId) : file(file), deviceId(std::move(deviceId)) {}

    void Start(const Options& options) override;
    void TrackEvent(const std::string& token) override { file.Add(token); }
    void TrackRevenue(const std::string& token, float amount, const std::string& currency) override;
    void TrackAdRevenue(const AdRevenueInfo& info) override;
    // Empty until Start has been called, so a caller must not keep an id it read earlier.
    std::string DeviceId() override { return started ? deviceId : ""; }

private:
    EventFile& file;
    std::string deviceId;
    bool started = false;
};

// Pretends to be a social network whose user is the id given at construction. Both kinds of share
// go through Share and differ only in the event's name.
class LocalSocialNetwork final : public SocialNetwork {
public:
    LocalSocialNetwork(EventFile& file, Outbox& outbox, std::string userId)
        : file(file), outbox(outbox), userId(std::move(userId)) {}

    bool IsInitialised() const override { return initialised; }
    void Init(Engine::Callback<> onComplete) override;
    void ActivateApp() override { file.Add("activate_app"); }
    void EnableAdvertiserTracking() override {}  // There are no advertisers to tell.
    bool IsLoggedIn() const override { return loggedIn; }
    void LogIn(const std::vector<std::string>& permissions, Answer answer) override;
    void ShareLink(const Post& post, Answer answer) override { Share("share_link", post, answer); }
    void ShareFeed(const Post& post, Answer answer) override { Share("share_feed", post, answer); }
    void LogAppEvent(const std::string& key, std::optional<float> valueToSum, const Properties& parameters) override;

private:
    void Share(const std::string& event, const Post& post, Answer answer);

    EventFile& file;
    Outbox& outbox;
    std::string userId;
    // Both flags are set on delivery from the outbox, not when the request is made, and are not
    // cleared again.
    bool initialised = false;
    bool loggedIn = false;
};

}  // namespace Services
