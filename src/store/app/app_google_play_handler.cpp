/*
 * Sends requests to the native store bridge and handles its answers, which all arrive in OnMessage
 * once Init has connected it. A paid order goes to the waiting purchase callback or, if there is
 * none, into a list that OnUpdate works off when a level is loaded. Both ways end in Fulfil, which
 * marks the order, grants the goods, reports the purchase, and finishes the order with the store
 * only after the stored save shows the mark. That order of steps keeps an order from being granted
 * twice or closed before its goods are saved.
 */
#include "store/app/app_google_play_handler.h"

#include <cctype>

#include "data/save/record_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "engine/text/format.h"
#include "framework/core/app_config.h"
#include "framework/core/build_config.h"
#include "services/store_bridge.h"
#include "simulation/game/game_level_manager.h"
#include "store/analytics/analytics_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/outside.h"
#include "store/purchases/iap_manager.h"
#include "store/service_config.h"

namespace Pellix {
namespace {

using Bridge = Services::StoreBridge;

void Trace(const std::string& line) { MLog::Log("AppGooglePlayHandler", line); }

// A mail link wants its blanks as "%20", never as "+".
std::string MyEscapeURL(std::string_view text) {
    std::string escaped;
    // Read as unsigned bytes, because std::isalnum is undefined for negative values, and the bytes
    // of non-ASCII text can be negative as plain char.
    for (const unsigned char c : text) {
        const bool isPlain = std::isalnum(c) || c == '-' || c == '_' || c == '.';
        // Two hex digits for each byte: a blank is 32, so it becomes "%20".
        escaped += isPlain ? std::string(1, static_cast<char>(c)) : Format("%{0:X2}", int{c});
    }
    return escaped;
}

// The counter that says an order has been granted. It is saved together with the goods.
std::string MarkOf(const std::string& orderId) { return "Order_" + orderId; }

bool IsGranted(const std::string& orderId) {
    const RecordData* record = PellixRecordManager::Data();
    // The mark's presence counts, not its value. Without a loaded record the order passes as not
    // granted.
    return record && record->analytics.contains(MarkOf(orderId));
}

// A save can be skipped or fail, so only the stored text can tell.
bool IsGrantSaved(const std::string& orderId) {
    const std::string stored = Storage::SaveStore().Get(PellixRecordManager::kSaveKey).value_or("");
    // The quotes make the match exact: without them the mark "Order_1" would also be found inside
    // "Order_12".
    return stored.find('"' + MarkOf(orderId) + '"') != std::string::npos;
}

}  // namespace

void AppGooglePlayHandler::Init() {
    Trace("AppGooglePlayHandler Init");
    Outside().Store().Connect({this, &AppGooglePlayHandler::OnMessage});
}

void AppGooglePlayHandler::ExitGame() {
    Trace("AppGooglePlayHandler ExitGame");
    AppHandlerBase::ExitGame();
}

void AppGooglePlayHandler::RequestStoreReview() {
    Device::Current().OpenUrl("market://details?id=" + AppConfig::Instance()->packageName);
}

void AppGooglePlayHandler::FeedBack() {
    const std::string subject =
        Format("FeedBack_{0}_GP_{1}_{2}", GetAppName(), AppConfig::Instance()->Version, Device::Current().system);
    Device::Current().OpenUrl(Format("mailto:{0}?subject={1}&body={2}", ServiceConfig::Instance()->feedbackMail,
                                     MyEscapeURL(subject), MyEscapeURL(" I meet some problems ")));
}

void AppGooglePlayHandler::PurchaseInApp(const std::string& skuId, TextCallback onSuccess, TextCallback onFailure) {
    Trace("PurchaseInApp " + skuId);
    // Both callbacks are in place before the request leaves, so an answer finds them however soon
    // it comes.
    succCallback = std::move(onSuccess);
    failCallback = std::move(onFailure);
    Outside().Store().PurchaseInApp(skuId);
}

void AppGooglePlayHandler::QueryCdKey(const std::string& cdKey, TextCallback callback) {
    Trace("QueryCdKey");
    queryCdKeyCallback = std::move(callback);
    Outside().Store().QueryCdKey(cdKey);
}

void AppGooglePlayHandler::ActivateCdKey(const std::string& userid, const std::string& cdKey, TextCallback callback) {
    Trace("ActivateCdKey userid : " + userid);
    activateCdKeyCallback = std::move(callback);
    Outside().Store().ActivateCdKey(userid, cdKey);
}

std::string AppGooglePlayHandler::GetDeviceId() { return Outside().Campaigns().DeviceId(); }

std::string AppGooglePlayHandler::GetPriceById(const std::string& skuId) const {
    return Outside().Store().GetPriceById(skuId);
}

void AppGooglePlayHandler::GetRegion(TextCallback callback) {
    Trace("GetRegion");
    // Just keeps the callback; the region is delivered when the bridge sends its region message.
    getRegionCallback = std::move(callback);
}

void AppGooglePlayHandler::OnMessage(const std::string& message, const std::string& text) {
    Trace(message == Bridge::kGetRegion ? "OnGetRegion reg : " + text : message);
    if (message == Bridge::kPurchaseCompleted) return OnPurchaseCompleted(text);
    if (message == Bridge::kPurchaseFailed) return OnPurchaseFailed(text);
    if (message == Bridge::kPurchaseVerifyFinish) return AnalyticsManager::OnPurchaseVerifyFinish(text);
    // Taken out before it runs, so one query is answered once and the callback may start a new
    // query without losing it.
    if (message == Bridge::kQueryCdKeyFinish) return std::exchange(queryCdKeyCallback, nullptr)(text);
    if (message == Bridge::kActivateCdKey) return std::exchange(activateCdKeyCallback, nullptr)(text);
    // Unlike the key callbacks, this one stays in place, and a further region message calls it
    // again.
    if (message == Bridge::kGetRegion) return getRegionCallback(text);
}

void AppGooglePlayHandler::OnUpdate() {
    if (!PellixGameLevelManager::isLevelLoaded) return;
    // The list is emptied before the loop, so an order that arrives during a grant waits for the
    // next update and does not disturb the iteration.
    for (const Order& order : std::exchange(unclaimedOrders, {}))
        Fulfil(order, {&*PellixIAPManager::Instance(), &PellixIAPManager::OnPurchaseSucc});
}

void AppGooglePlayHandler::OnPurchaseCompleted(const std::string& text) {
    // The text reads "sku#order#...": "coins#A1#x" gives the sku "coins" and the id "A1". Without
    // any '#' the whole text is the sku and the id stays empty.
    const size_t skuEnd = text.find('#');
    const std::string rest = skuEnd == std::string::npos ? "" : text.substr(skuEnd + 1);
    const Order order{text.substr(0, skuEnd), rest.substr(0, rest.find('#'))};
    // Without an id there is nothing to mark or finish, so the callback is simply called. An order
    // that was granted before goes to the list even if a page is waiting, which saves that page's
    // callback for its own purchase.
    if (order.id.empty())
        TakeSuccessCallback()(order.sku);
    else if (succCallback && !IsGranted(order.id))
        Fulfil(order, TakeSuccessCallback());
    else
        unclaimedOrders.push_back(order);
}

void AppGooglePlayHandler::OnPurchaseFailed(const std::string& state) {
    // A failure ends the request for both callbacks, so a later order cannot reach the page that
    // was told of the failure.
    succCallback = nullptr;
    std::exchange(failCallback, nullptr)(state);
    AnalyticsManager::ThinkingTrackDic("rechange_next", {{"pay_net", ""}});
}

// Success uses up the request: the failure callback goes too, so one purchase does not report both
// outcomes.
TextCallback AppGooglePlayHandler::TakeSuccessCallback() {
    failCallback = nullptr;
    return std::exchange(succCallback, nullptr);
}

void AppGooglePlayHandler::Fulfil(const Order& order, const TextCallback& grant) {
    if (!IsGranted(order.id)) {
        // Marked before the grant, so a save made while granting already holds the mark together
        // with the goods.
        PellixRecordManager::Data()->SetAnalyticsData(MarkOf(order.id), 1);
        grant(order.sku);
        Log::Guarded("reporting a purchase", [&] { ReportPurchase(order); });
    }
    // Stands outside the test above, so an order that was granted earlier but not finished is
    // finished when it comes again. Without the mark in the stored save, the order stays open at
    // the store.
    if (IsGrantSaved(order.id)) Outside().Store().FinishOrder(order.id);
}

void AppGooglePlayHandler::ReportPurchase(const Order& order) const {
    // Orders whose id lacks "GPA" are still granted, but not reported as revenue.
    if (order.id.find("GPA") == std::string::npos) return;
    // The configured default price goes to the social network and, labelled as USD, to product
    // analytics. Attribution gets the store's own price text, and an empty one is dropped by the
    // manager.
    const float price = AppConfig::Instance()->GetSkuDefaultPrice(order.sku);
    AnalyticsManager::AdjustRevenue(GetPriceById(order.sku));
    AnalyticsManager::FirebaseEvent("in_app_purchase");
    AnalyticsManager::OnFaceBookOurchase(price, order.sku);
    AnalyticsUtil::EasIAPBuy(order.sku, ToString(price), "USD", order.id);
}

}  // namespace Pellix
