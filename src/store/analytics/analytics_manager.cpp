/*
 * Passes tracking calls to the one installed analytics handler and turns ad and purchase notices
 * into signals. Init installs the Google Play handler and starts it, and the calls that carry data
 * reach it through member pointers. OnAdShow, OnAdClick and OnPurchaseVerifyFinish leave the
 * handler alone and raise the class's own signals, which is how AnalyticsUtil hears of them.
 */
#include "store/analytics/analytics_manager.h"

#include "store/analytics/analytics_google_play_handler.h"
#include "store/installed_handler.h"

namespace Pellix {
namespace {

InstalledHandler<IAnalyticsHandler> analyticsHandler;

}  // namespace

void AnalyticsManager::Init() { analyticsHandler.Install(*AnalyticsGooglePlayHandler::Instance()).Init(); }

void AnalyticsManager::ThinkingTrack(const std::string& eventName) {
    analyticsHandler.Call(&IAnalyticsHandler::ThinkingTrack, eventName);
}

void AnalyticsManager::ThinkingTrackDic(const std::string& eventName, const EventProperties& dic) {
    analyticsHandler.Call(&IAnalyticsHandler::ThinkingTrackDic, eventName, dic);
}

void AnalyticsManager::SetTDUserData() { analyticsHandler.Call(&IAnalyticsHandler::SetTDUserData); }

void AnalyticsManager::FirebaseEvent(const std::string& eventID) {
    // An empty id stops here. AnalyticsUtil relies on this when it hands over a configured token
    // without looking at it.
    if (!eventID.empty()) analyticsHandler.Call(&IAnalyticsHandler::FirebaseEvent, eventID);
}

void AnalyticsManager::AdjustSetEvent(const std::string& eventId) {
    if (!eventId.empty()) analyticsHandler.Call(&IAnalyticsHandler::AdjustEvent, eventId);
}

void AnalyticsManager::AdjustRevenue(const std::string& price) {
    if (!price.empty()) analyticsHandler.Call(&IAnalyticsHandler::AdjustRevenue, price);
}

void AnalyticsManager::AdRevenue(const std::optional<AdRevenueInfo>& info) {
    // The handler takes the plain value, so an absent one has to be stopped before the
    // dereference.
    if (info) analyticsHandler.Call(&IAnalyticsHandler::AdRevenue, *info);
}

void AnalyticsManager::OnFaceBookOurchase(float price, const std::string& sku) {
    analyticsHandler.Call(&IAnalyticsHandler::FaceBookPurchase, price, sku);
}

void AnalyticsManager::OnAdShow(const std::string& adPlatform, const std::string& adType, const std::string& adId) {
    onAdShowSucc(adPlatform, adType, adId);
}

void AnalyticsManager::OnAdClick(const std::string& adPlatform, const std::string& adType, const std::string& adId) {
    onAdClicked(adPlatform, adType, adId);
}

void AnalyticsManager::OnPurchaseVerifyFinish(const std::string& jsonStr) { onPurchaseVerifyFinish(jsonStr); }

}  // namespace Pellix
