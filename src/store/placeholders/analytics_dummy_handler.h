/*
 * Gives the analytics interface an implementation that can run with no service behind it. Tracking
 * calls made through the interface end in empty bodies, while the level, user and custom events
 * declared here are written to the log.
 */
#pragma once

#include "framework/core/singleton.h"
#include "store/analytics/analytics_handler.h"

namespace Pellix {

// Sends nothing anywhere, and writes its own few events to the log.
class AnalyticsDummyHandler : public Singleton<AnalyticsDummyHandler>, public IAnalyticsHandler {
public:
    void Init() override;
    // Events that come in through these overrides leave no trace in the log, so a missing line
    // does not mean that the caller failed to report.
    void AdjustEvent(const std::string&) override {}
    void FirebaseEvent(const std::string&) override {}
    void AdjustRevenue(const std::string&) override {}
    void AdRevenue(const AdRevenueInfo&) override {}
    void ThinkingTrack(const std::string&) override {}
    void SetTDUserData() override {}
    void ThinkingTrackDic(const std::string&, const EventProperties&) override {}
    void FaceBookPurchase(float, const std::string&) override {}

    void OnUserLv(int lv) const;
    // The four level events differ only in the name that starts the line: level 3 in scene Main
    // gives "OnLevelStart 3 Main".
    void OnLevelStart(int levelId, const std::string& sceneName) const { LogLevel("OnLevelStart", levelId, sceneName); }
    void OnLevelSkip(int levelId, const std::string& sceneName) const { LogLevel("OnLevelSkip", levelId, sceneName); }
    void OnLevelFailed(int levelId, const std::string& sceneName) const {
        LogLevel("OnLevelFailed", levelId, sceneName);
    }
    void OnLevelWin(int levelId, const std::string& sceneName) const { LogLevel("OnLevelWin", levelId, sceneName); }
    void OnCustomEvent(const std::string& eventId) const;
    void OnCustomEvent(const std::string& eventId, const std::string& key, const std::string& value) const;
    void OnCustomEvent(const std::string& eventId, const EventProperties& param) const;

private:
    static void LogLevel(std::string_view event, int levelId, const std::string& sceneName);
};

}  // namespace Pellix
