#pragma once

#include "framework/namespaces.h"
#include "services/analytics.h"

namespace Pellix {

using Services::AdRevenueInfo;
using EventProperties = Services::Properties;

// Where analytics go.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;

    virtual void Init() = 0;
    virtual void AdjustEvent(const std::string& eventId) = 0;
    virtual void FirebaseEvent(const std::string& eventId) = 0;
    // Takes the store's price text, such as "USD 4.99"; throws for any other form.
    virtual void AdjustRevenue(const std::string& price) = 0;
    virtual void AdRevenue(const AdRevenueInfo& info) = 0;
    virtual void ThinkingTrack(const std::string& eventName) = 0;
    virtual void SetTDUserData() = 0;
    virtual void ThinkingTrackDic(const std::string& eventName, const EventProperties& dic) = 0;
    virtual void FaceBookPurchase(float price, const std::string& sku) = 0;

    // No handler fetches a remote configuration.
    std::string GetString(const std::string& /*key*/) const { return {}; }
    int GetInt(const std::string& /*key*/) const { return 0; }
    float GetFloat(const std::string& /*key*/) const { return 0; }
    bool GetBool(const std::string& /*key*/) const { return false; }
};

}  // namespace Pellix
