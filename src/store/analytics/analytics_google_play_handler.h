/*
 * Declares the handler that sends analytics calls on to their services; Init has to run before the
 * sending methods, since it starts those services.
 */
#pragma once

#include "framework/core/singleton.h"
#include "store/analytics/analytics_handler.h"
#include "store/analytics/social_account.h"

namespace Pellix {

// Starts the four analytics services and feeds them.
class AnalyticsGooglePlayHandler : public Singleton<AnalyticsGooglePlayHandler>, public IAnalyticsHandler {
public:
    void Init() override;
    void AdjustEvent(const std::string& eventId) override;
    void FirebaseEvent(const std::string& eventId) override;
    void AdjustRevenue(const std::string& price) override;
    void AdRevenue(const AdRevenueInfo& info) override;
    // An event without properties takes the same path as one with them, with an empty set.
    void ThinkingTrack(const std::string& eventName) override { ThinkingTrackDic(eventName, {}); }
    void SetTDUserData() override {}
    void ThinkingTrackDic(const std::string& eventName, const EventProperties& dic) override;
    void FaceBookPurchase(float /*price*/, const std::string& /*sku*/) override {}
    // Not part of IAnalyticsHandler, so it can be called only through this class.
    void EASEvent(const std::string& eventId) const;

    SocialAccount& Social() { return social; }

private:
    void OnDependenciesChecked(const std::string& status);

    SocialAccount social;
};

}  // namespace Pellix
