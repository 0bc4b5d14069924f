/*
 * Turns analytics calls into lines of event files and answers the calls that expect a reply
 * through the outbox. Events are added at once, except for a social login, which is recorded when
 * its answer is delivered. Product analytics must be started before the session ends, since Start
 * decides whether the end is recorded.
 */
#include "services/local/local_analytics.h"

namespace Services {

void LocalEventAnalytics::CheckDependencies(Engine::Callback<const std::string&> onChecked) {
    outbox.Post([onChecked] { onChecked(kAvailable); });
}

void LocalProductAnalytics::EndSession() {
    if (tracksEnd) file.Add("app_end");
}

void LocalProductAnalytics::Start(const Options& options) {
    tracksEnd = options.tracksInstallStartAndEnd;
    if (!tracksEnd) return;
    // The exchange clears the flag, so a second Start in the same run adds another app_start but
    // no second app_install.
    if (std::exchange(isNewInstall, false)) file.Add("app_install");
    file.Add("app_start", {{"distinct_id", distinctId}});
}

void LocalAttribution::Start(const Options& options) {
    started = true;
    file.Add("session", {{"environment", options.environment == Environment::Sandbox ? "sandbox" : "production"}});
}

void LocalAttribution::TrackRevenue(const std::string& token, float amount, const std::string& currency) {
    file.Add(token, {{"revenue", amount}, {"currency", currency}});
}

void LocalAttribution::TrackAdRevenue(const AdRevenueInfo& info) {
    file.Add("ad_revenue", {{"source", info.source},
                            {"revenue", info.revenue},
                            {"currency", info.currency},
                            {"network", info.network},
                            {"unit", info.unit},
                            {"placement", info.placement}});
}

void LocalSocialNetwork::Init(Engine::Callback<> onComplete) {
    // IsInitialised stays false until this is delivered, and is already true when onComplete runs.
    outbox.Post([this, onComplete] {
        initialised = true;
        onComplete();
    });
}

// The permissions asked for are ignored, and the login succeeds.
void LocalSocialNetwork::LogIn(const std::vector<std::string>&, Answer answer) {
    outbox.Post([this, answer] {
        loggedIn = true;
        file.Add("login");
        answer(Result{"", false, "{}", userId});
    });
}

void LocalSocialNetwork::Share(const std::string& event, const Post& post, Answer answer) {
    // The share is on record before its answer is posted.
    file.Add(event, {{"url", post.url}, {"title", post.title}, {"description", post.description}});
    outbox.Post([this, answer] { answer(Result{"", false, "{}", userId}); });
}

void LocalSocialNetwork::LogAppEvent(const std::string& key, std::optional<float> valueToSum,
                                     const Properties& parameters) {
    // Copied because the caller's list is const. The value goes last, and a given 0 is still
    // written; only a missing one is left out.
    Properties all = parameters;
    if (valueToSum) all.emplace_back("value_to_sum", *valueToSum);
    file.Add(key, all);
}

}  // namespace Services
