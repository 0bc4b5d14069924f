/*
 * Answers purchase, restore, CdKey and region requests at once, with fixed or echoed replies. The
 * callbacks run inside the call, before it returns, so a caller's state must be ready when it
 * asks. The failure callbacks are left unnamed and never run. Links, unlike the rest, do go to the
 * device to be opened.
 */
#include "store/placeholders/app_dummy_handler.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "framework/core/app_config.h"
#include "store/service_config.h"

namespace Pellix {
namespace {

// The content field is itself JSON held in a string, hence the escaped quotes: a reader has to
// parse twice to reach the 100 diamonds.
constexpr const char* kSampleReply =
    R"({"errorCode":0,"cdKey":"SAMPLE","content":"{\"type\":\"currency\",\"config\":{\"diamond\":100}}"})";

}  // namespace

void AppDummyHandler::RequestStoreReview() { Log::Info("AppDummyHandler RequestStoreReview"); }
void AppDummyHandler::FeedBack() { Log::Info("AppDummyHandler FeedBack"); }

void AppDummyHandler::PurchaseInApp(const std::string& skuId, TextCallback succCallback, TextCallback) {
    Log::Info("PurchaseInApp " + skuId);
    succCallback(skuId);
}

void AppDummyHandler::RestoredPurchase(SkusCallback succCallback, TextCallback) {
    Log::Info("RestoredPurchase");
    // The callback expects SKUs, so the two product ids are translated through the config first.
    succCallback({AppConfig::Instance()->GetSKUbyId("Noads"), AppConfig::Instance()->GetSKUbyId("Fund")});
}

void AppDummyHandler::QueryCdKey(const std::string&, TextCallback queryCdKeyCallback) {
    Log::Info("QueryCdKey");
    queryCdKeyCallback(kSampleReply);
}

void AppDummyHandler::ActivateCdKey(const std::string& userid, const std::string&, TextCallback activateCdKeyCallback) {
    Log::Info("ActivateCdKey userid : " + userid);
    activateCdKeyCallback(kSampleReply);
}

void AppDummyHandler::ShowQQ() { Device::Current().OpenUrl(AppConfig::Instance()->QQ); }
void AppDummyHandler::ShowDiscord() const { Device::Current().OpenUrl(AppConfig::Instance()->Discord); }

void AppDummyHandler::OpenStore_WriteReview(const std::string& appId) const {
    // Without an id the address would name no app, so nothing is opened.
    if (appId.empty()) return;
    const std::string& store = ServiceConfig::Instance()->reviewUrl;
    Device::Current().OpenUrl(store + "/cn/app/id" + appId + "?mt=8&action=write-review");
}

void AppDummyHandler::GetRegion(const TextCallback& getRegionCallback) const {
    Log::Info("GetRegion");
    getRegionCallback("us");
}

}  // namespace Pellix
