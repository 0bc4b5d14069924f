/*
 * Starts event analytics, the social account, campaign attribution and product analytics, and
 * passes each kind of event to its service. Event collection is switched on only after the
 * dependency check has answered that everything is available. Purchase and ad revenue both go to
 * attribution.
 */
#include "store/analytics/analytics_google_play_handler.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/time/date_time.h"
#include "framework/core/build_config.h"
#include "store/outside.h"
#include "store/service_config.h"

namespace Pellix {
namespace {

constexpr const char* kTag = "AnalyticsGooglePlayHandler";

// Accepts the text only if all of it is one finite number: from_chars stops at the first character
// it cannot use, so "4,99" ends at the comma and is refused. The isfinite test is needed because
// from_chars also takes "inf" and "nan".
std::optional<float> ParseAmount(std::string_view text) {
    float amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(amount)) return std::nullopt;
    return amount;
}

}  // namespace

void AnalyticsGooglePlayHandler::Init() {
    using Environment = Services::Attribution::Environment;
    const ServiceConfig& config = *ServiceConfig::Instance();
    const bool isDebug = BuildConfig::IsDebug();

    MLog::Log(kTag, "AnalyticsGooglePlayHandler Init");
    // The answer comes through the callback, so the steps below must not count on collection being
    // on.
    Outside().Events().CheckDependencies({this, &AnalyticsGooglePlayHandler::OnDependenciesChecked});
    social.Init();
    Outside().Campaigns().Start({.appToken = config.attributionAppToken,
                                 .environment = isDebug ? Environment::Sandbox : Environment::Production,
                                 .logsVerbosely = true});

    Services::ProductAnalytics& product = Outside().Product();
    product.SetDistinctId(product.DistinctId());
    product.Start({.appId = config.analyticsAppId,
                   .serverAddress = config.analyticsServer,
                   .logs = isDebug,
                   .tracksInstallStartAndEnd = true});
}

void AnalyticsGooglePlayHandler::OnDependenciesChecked(const std::string& status) {
    if (status != Services::EventAnalytics::kAvailable)
        return Log::Error("Event analytics could not resolve its dependencies: " + status);
    Outside().Events().EnableCollection();
    FirebaseEvent(Services::EventAnalytics::kLoginEvent);
}

void AnalyticsGooglePlayHandler::AdjustEvent(const std::string& eventId) {
    MLog::Log(kTag, "AdjustEvent  eventId: " + eventId);
    Outside().Campaigns().TrackEvent(eventId);
}

void AnalyticsGooglePlayHandler::FirebaseEvent(const std::string& eventId) { Outside().Events().LogEvent(eventId, {}); }

void AnalyticsGooglePlayHandler::AdjustRevenue(const std::string& price) {
    // "USD 4.99" gives the fields "USD" and "4.99". The views point into price, so the currency is
    // copied into a string before it is passed on. A text without a space, such as "4.99", has one
    // field and throws.
    const std::vector<std::string_view> fields = SplitList(price, ' ');
    const std::optional<float> amount = fields.size() >= 2 ? ParseAmount(fields[1]) : std::nullopt;
    if (!amount) throw FormatError("\"" + price + "\" is not a price");
    Outside().Campaigns().TrackRevenue(ServiceConfig::Instance()->purchaseRevenueToken, *amount,
                                       std::string(fields[0]));
}

void AnalyticsGooglePlayHandler::AdRevenue(const AdRevenueInfo& info) { Outside().Campaigns().TrackAdRevenue(info); }

void AnalyticsGooglePlayHandler::ThinkingTrackDic(const std::string& eventName, const EventProperties& dic) {
    Outside().Product().Track(eventName, dic);
}

// Only writes a log line; no service gets the event.
void AnalyticsGooglePlayHandler::EASEvent(const std::string& eventId) const {
    MLog::Log(kTag, "EASEvent  eventId: " + eventId);
}

}  // namespace Pellix
