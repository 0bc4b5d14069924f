/*
 * Turns events into lines of the log. The level events share LogLevel, and the longer forms of
 * OnCustomEvent fold their data into the event id and pass it to the shortest one.
 */
#include "store/placeholders/analytics_dummy_handler.h"

#include "engine/core/log.h"
#include "engine/text/format.h"

namespace Pellix {

void AnalyticsDummyHandler::Init() { Log::Info(""); }

void AnalyticsDummyHandler::OnUserLv(int lv) const { Log::Info(Format("OnUserLv {0}", lv)); }

void AnalyticsDummyHandler::LogLevel(std::string_view event, int levelId, const std::string& sceneName) {
    Log::Info(Format("{0} {1} {2}", event, levelId, sceneName));
}

void AnalyticsDummyHandler::OnCustomEvent(const std::string& eventId) const {
    Log::Info("OnCustomEvent  eventId: " + eventId);
}

void AnalyticsDummyHandler::OnCustomEvent(const std::string& eventId, const std::string& key,
                                          const std::string& value) const {
    // A single argument selects the plain overload, so this does not call itself.
    OnCustomEvent(eventId + "    Key: " + key + "    Value: " + value);
}

void AnalyticsDummyHandler::OnCustomEvent(const std::string& eventId, const EventProperties& param) const {
    OnCustomEvent(eventId + " " + Services::ToJson(param));
}

}  // namespace Pellix
