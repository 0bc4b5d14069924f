/*
 * Sends purchases, restores and redeem codes to AppManager and hands what comes back to Goods.
 * OnPurchaseSucc is the common path for product grants: a purchase reaches it once, a restore once
 * for each sku, and an "iap" code once for each unit. A redeem code needs two answers: the query's
 * content waits in cdKeyContent and is granted when the activation reports no error.
 */
#include "store/purchases/iap_manager.h"

#include "data/save/record_manager.h"
#include "data/settings/ui_config.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "framework/core/app_config.h"
#include "framework/core/build_config.h"
#include "framework/core/messenger.h"
#include "framework/language/loc.h"
#include "framework/language/script_localization.h"
#include "framework/ui/ui_manager.h"
#include "progression/activity/activity_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/app/app_manager.h"
#include "store/purchases/goods.h"
#include "store/redeem/redeem_code_reward_page.h"

namespace Pellix {
namespace {

constexpr double kSecondsBetweenPurchases = 1;
constexpr int kFirstCdKeyError = 201, kCdKeyUsed = 203, kLastCdKeyError = 204;
constexpr const char* kGiftCodeCounter = "CdKey_UseTimes_gift";
constexpr const char* kGladSprite = "haoping_th_2";
constexpr const char* kSorrySprite = "haoping_th_1";

void Tell(const std::string& message, const char* sprite) {
    PellixUIManager::CommonPopSingle(message, {}, "", UIConfig::Instance()->GetSpriteByName(sprite));
}

}  // namespace

void PellixIAPManager::Purchase(const std::string& id, TextCallback onSuccess, TextCallback onFailure) {
    if (Time::RealTime() - timerlastPurchased < kSecondsBetweenPurchases) return;
    // Stored before the request goes out, because a handler may answer before PurchaseInApp
    // returns.
    succCallback = std::move(onSuccess);
    failCallback = std::move(onFailure);
    AnalyticsUtil::OnBuyBtnClick(id);
    AppManager::PurchaseInApp(AppConfig::Instance()->GetSKUbyId(id), {this, &PellixIAPManager::OnPurchaseSucc},
                              {this, &PellixIAPManager::OnPurchaseFailed});
}

// Reads the configured default price, so there is no wait for the store.
std::string PellixIAPManager::GetPriceStr(const std::string& id) {
    return "$" + ToString(AppConfig::Instance()->GetIAPDefaultPrice(id));
}

void PellixIAPManager::OnPurchaseSucc(const std::string& skuId) {
    MLog::Log("PellixIAPManager", "OnPurchaseSucc " + skuId);
    timerlastPurchased = Time::RealTime();
    const std::string id = AppConfig::Instance()->GetIdbySKU(skuId);
    // An sku without a product id grants nothing, and only a debug build logs it.
    if (id.empty()) {
        if (BuildConfig::IsDebug()) Log::Error(" OnPurchaseSucc Error! ");
        return;
    }
    // The grant comes before the announcement, so pages that redraw on ON_PURCHASE_SUCC read the
    // new balance.
    Goods::GrantProduct(id);
    PellixRecordManager::Data()->SubGiftPackBuyCount(id);

    // A page that trips over the news must not keep paid goods from being saved.
    failCallback = nullptr;
    Log::Guarded("announcing a purchase", [&] {
        // The member is emptied before the call. A callback that starts another purchase can then
        // store its own without losing it here.
        std::exchange(succCallback, nullptr)(id);
        Messenger<std::string>::Broadcast(GameEvent::ON_PURCHASE_SUCC, id);
    });
    PellixActivityManager::Instance()->UpdateTaskProgress(ActivityTaskType::AppPurchase, 1);
    PellixRecordManager::Instance()->Save();
    AnalyticsUtil::OnBuySucc(id);
}

// The time of the last purchase stays as it was, so the player can try again at once after a
// failure.
void PellixIAPManager::OnPurchaseFailed(const std::string& stateStr) {
    succCallback = nullptr;
    std::exchange(failCallback, nullptr)(stateStr);
}

void PellixIAPManager::RestoredPurchase() {
    AppManager::RestoredPurchase({this, &PellixIAPManager::OnPurchaseRestoreSucc},
                                 {this, &PellixIAPManager::OnPurchaseRestoreFailed});
}

void PellixIAPManager::OnPurchaseRestoreSucc(const std::vector<std::string>& skus) {
    // Restored items run through OnPurchaseSucc, which would otherwise call the success callback
    // of an earlier purchase with a restored id.
    succCallback = nullptr;
    for (const std::string& sku : skus) OnPurchaseSucc(sku);
    PellixRecordManager::Instance()->Save();
    Tell(ScriptLocalization::Seting_txt_Recover_Succeed(), kGladSprite);
}

void PellixIAPManager::OnPurchaseRestoreFailed(const std::string&) {
    Tell(ScriptLocalization::Seting_txt_Recover_Fail(), kSorrySprite);
}

void PellixIAPManager::UseCdKey(const std::string& code, Callback<> callback) {
    cdKey = code;
    cdKeyCallback = std::move(callback);
    // Drops the content of an earlier code, so that it cannot be granted on this one's activation.
    cdKeyContent.reset();
    AppManager::QueryCdKey(code, {this, &PellixIAPManager::OnQueryCdKey});
}

void PellixIAPManager::OnQueryCdKey(const std::string& jsonStr) {
    Log::Guarded("reading a redeem code", [&] {
        const auto reply = QueryCdKeyJsonInfo::Parse(jsonStr);
        if (reply.errorCode != 0) return ShowCdKeyError(reply.errorCode);
        // Parsed before the activation is requested. If the content is malformed, the exception
        // leaves this block and ActivateCdKey is not reached.
        cdKeyContent = CdKeyContentJsonInfo::Parse(reply.content);
        ActivateCdKey(AppManager::GetDeviceId(), reply.cdKey);
    });
}

void PellixIAPManager::ActivateCdKey(const std::string& userid, const std::string& code) {
    // From here on cdKey holds the code as the service spelled it in its reply, and that is what
    // the analytics get.
    cdKey = code;
    AppManager::ActivateCdKey(userid, code, {this, &PellixIAPManager::OnActivateCdKey});
}

void PellixIAPManager::OnActivateCdKey(const std::string& jsonStr) {
    Log::Guarded("activating a redeem code", [&] {
        const int errorCode = QueryCdKeyJsonInfo::Parse(jsonStr).errorCode;
        if (errorCode != 0) return ShowCdKeyError(errorCode);
        if (!cdKeyContent) return Log::Error("A redeem code was activated that had not been looked up");
        // Taking the content out means that a second answer to the same activation finds nothing
        // to grant. The temporary lives until the end of this statement, so the reference passed
        // on stays valid throughout GrantCdKey.
        GrantCdKey(*std::exchange(cdKeyContent, std::nullopt));
    });
}

void PellixIAPManager::GrantCdKey(const CdKeyContentJsonInfo& content) {
    if (content.type == "gift") {
        // Counted first and tested afterwards: the first gift code raises the counter to 1 and
        // passes, the next makes it 2 and is answered as used. The counter is shared by all gift
        // codes, whatever their text.
        PellixRecordManager::Data()->AddAnalyticsData(kGiftCodeCounter, 1);
        if (PellixRecordManager::Data()->GetAnalyticsData(kGiftCodeCounter) > 1) {
            cdKeyCallback();
            return ShowCdKeyError(kCdKeyUsed);
        }
    }
    for (const auto& [name, amount] : content.config) {
        // A product goes back to its sku because OnPurchaseSucc expects one. An entry "Diamond160"
        // with amount 2 is granted twice, as two purchases would be. A content type other than
        // these three grants nothing.
        if (content.type == "iap")
            for (int i = 0; i < amount; ++i) OnPurchaseSucc(AppConfig::Instance()->GetSKUbyId(name));
        else if (content.type == "currency" || content.type == "gift")
            Goods::GrantRedeemed(name, amount);
    }
    PellixRecordManager::Instance()->Save();
    cdKeyCallback();
    PellixUIManager::Open<PellixRedeemCodeRewardPage>(UIConfig::Instance()->RedeemCodeRewardPage)->SetReward(content);
    AnalyticsUtil::OnActiveCdKey(cdKey, content.type, 0);
}

// Codes 201 to 204 have texts numbered from 1: 203 gives 203 - 201 + 1 = 3, so
// RedemptionCode_Txt_Fail3 is appended. Other codes show the bare number.
void PellixIAPManager::ShowCdKeyError(int code) {
    std::string message = Format("error code : {0}", code);
    if (code >= kFirstCdKeyError && code <= kLastCdKeyError)
        message += " -- " + Loc::GetText(Format("RedemptionCode_Txt_Fail{0}", code - kFirstCdKeyError + 1));
    Tell(message, kSorrySprite);
}

}  // namespace Pellix
