#pragma once

#include "store/analytics/analytics_handler.h"

namespace Pellix {

// The one door to the analytics services. Until a handler is installed, events are dropped; so are nameless ones.
class AnalyticsManager {
public:
    static void Init();

    // To product analytics.
    static void ThinkingTrack(const std::string& eventName);
    static void ThinkingTrackDic(const std::string& eventName, const EventProperties& dic);
    static void SetTDUserData();
    // To event analytics.
    static void FirebaseEvent(const std::string& eventID);
    // To attribution.
    static void AdjustSetEvent(const std::string& eventId);
    static void AdjustRevenue(const std::string& price);
    static void AdRevenue(const std::optional<AdRevenueInfo>& info);
    // To the social network.
    static void OnFaceBookOurchase(float price, const std::string& sku);

    static void OnAdShow(const std::string& adPlatform, const std::string& adType, const std::string& adId);
    static void OnAdClick(const std::string& adPlatform, const std::string& adType, const std::string& adId);
    static void OnPurchaseVerifyFinish(const std::string& jsonStr);

    // Passes the platform, the ad's type and its placement.
    using AdSignal = Signal<const std::string&, const std::string&, const std::string&>;
    static inline AdSignal onAdShowSucc, onAdClicked;
    static inline Signal<const std::string&> onPurchaseVerifyFinish;
    static inline Signal<double> onAdRevenuePaid;
    static inline Signal<> onRemoteConfigActive;

    static constexpr const char* kRewardedVideo = "RewardedVideo";
};

}  // namespace Pellix
