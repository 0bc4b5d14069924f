/*
 * Translates game and ad happenings into named events with properties and sends them through
 * AnalyticsManager. Init subscribes to the manager's ad and purchase signals, and OnGameStart to
 * the diamond messages; the other public methods are called directly. Counters live in the save
 * record, where later events read them, so a counter has to be raised before the event that
 * reports it. The events for a video's button, showing and reward meet in EasVideo, which picks
 * the event's name and the scene's location.
 */
#include "store/analytics/analytics_util.h"

#include <map>

#include "data/save/record_manager.h"
#include "engine/core/log.h"
#include "engine/text/format.h"
#include "framework/core/app_config.h"
#include "framework/core/build_config.h"
#include "framework/core/messenger.h"
#include "store/ads/ad_manager.h"
#include "store/analytics/analytics_manager.h"
#include "store/service_config.h"

namespace Pellix {
namespace {

using enum VideoComeSceneId;

// Raised by OnBuySucc and read by EasIAPBuy to tell the first purchase from later ones.
constexpr const char* kPurchaseCounter = "BuyTotalCount";
constexpr double kAdRevenuePoolSize = 0.01;

// Any other scene goes by its own name.
const std::map<VideoComeSceneId, std::string> kAdLocations{
    {excash, "extra_cash"},
    {quickPass, "express_access"},
    {exCustomer, "extra_passengers"},
    {freeBox, "skip_waiting"},
    {refreshShopwindow, "refresh_daily_film"},
    {freeBoxAgain, "skip_waiting_again"},
    {accessBuild, "reduce_time"},
    {profitAdd, "boost_profit"},
    {offline, "double_earning"},
    {cashDiscount, "cash_reduce"},
    {exGachaBox, "skip_waiting_mainmap"},
    {unlockMovieTask, "unlock_movie_task"},
    {skipMovieTaskCd, "skip_movie_task_cd"},
};

// Doubles as the filter of EasVideo: a status without an entry sends nothing.
const std::map<std::string_view, std::string> kEventOfAdStatus{
    {"show_button", "ad_request_success"},
    {"show_button_nohave", "ad_request"},
    {"show_ad", "ad_exposure_success"},
    {"complete_ad", "ad_reward_success"},
};

// Held in memory, not in the save, so the counts start from zero with each run.
std::map<VideoComeSceneId, int> pageAdShowCountMap;

// Dereferences the current save data, so a record must exist before an event that reads or counts
// is reported.
RecordData& Record() { return *PellixRecordManager::Data(); }
GameLevelRecordData& Level() { return Record().GetCurrentGameLevelRecordData(); }

void Track(const std::string& event) { AnalyticsManager::ThinkingTrack(event); }
void Track(const std::string& event, const EventProperties& properties) {
    AnalyticsManager::ThinkingTrackDic(event, properties);
}

}  // namespace

void AnalyticsUtil::Init() {
    AnalyticsManager::onAdShowSucc.Add(&OnAdShowSucc);
    AnalyticsManager::onAdClicked.Add(&OnAdClicked);
    AnalyticsManager::onPurchaseVerifyFinish.Add(&OnPurchaseVerifyFinish);
    AnalyticsManager::onAdRevenuePaid.Add(&OnAdRevenuePaid);
}

void AnalyticsUtil::OnGameStart() {
    constexpr const char* kFirstStartReported = "InitDiamondAnalytic";
    // Registered before the early return below, because the diamond messages are wanted on later
    // starts too, not just on the first.
    Messenger<int>::AddListener("OnDiamondUpdate", &DiamondUpdate);
    // The mark lives in the save: 0 means that this record has not yet reported its first start.
    if (Record().GetAnalyticsData(kFirstStartReported) != 0) return;
    Record().SetAnalyticsData(kFirstStartReported, 1);
    Track("device_active");
    Track("create_account");
}

void AnalyticsUtil::OnFirstOpen() { AnalyticsManager::FirebaseEvent("first_open"); }

void AnalyticsUtil::OnRewardVideoBtnShow(VideoComeSceneId sid, bool hasVideo) {
    // Any count above zero silences the scene. The first call raises it from 0 to 1 and reports; a
    // second call returns here until ResetPageAdShowCount sets it back to 0.
    if (GetPageAdShowCount(sid) > 0) return;
    ++pageAdShowCountMap[sid];
    EasVideo(sid, hasVideo ? "show_button" : "show_button_nohave");
}

// Indexing adds a scene that was not seen before with the count 0, so the caller needs no check.
int AnalyticsUtil::GetPageAdShowCount(VideoComeSceneId sid) { return pageAdShowCountMap[sid]; }
void AnalyticsUtil::ResetPageAdShowCount(VideoComeSceneId sid) { pageAdShowCountMap[sid] = 0; }
void AnalyticsUtil::OnGetReward(VideoComeSceneId sid) { EasVideo(sid, "complete_ad"); }

void AnalyticsUtil::EasVideo(VideoComeSceneId sid, std::string_view ads_status) {
    // Players with ads removed send no video events through here, whatever the status.
    if (Record().isNoAds || !kEventOfAdStatus.contains(ads_status)) return;
    // For example, OnGetReward(offline) arrives with "complete_ad" and sends "ad_reward_success"
    // with the location "double_earning". A scene outside the table sends its enum name instead.
    const std::string location = kAdLocations.contains(sid) ? kAdLocations.at(sid) : EnumName(sid);
    Track(kEventOfAdStatus.at(ads_status), {{"ad_location", location}});
}

void AnalyticsUtil::OnAdShowSucc(const std::string&, const std::string& adType, const std::string&) {
    // The signal fires for other ad types as well, and just the rewarded video has a scene to
    // report.
    if (adType != AnalyticsManager::kRewardedVideo) return;
    // One token serves both the attribution and the event service. If it is empty, the manager
    // drops both calls, and the scene's event below still goes out.
    const std::string& token = ServiceConfig::Instance()->videoShownToken;
    AnalyticsManager::AdjustSetEvent(token);
    AnalyticsManager::FirebaseEvent(token);
    // The signal does not carry the scene, so the ad manager is asked which one is current.
    EasVideo(PellixAdManager::Instance()->GetVideoComeSceneIdNow(), "show_ad");
}

void AnalyticsUtil::OnAdClicked(const std::string&, const std::string& adType, const std::string&) {
    if (adType == AnalyticsManager::kRewardedVideo) Track("click_ad");
}

void AnalyticsUtil::OnAdRevenuePaid(double revenue) {
    // Negative amounts are ignored, which keeps the saved total from shrinking.
    if (revenue < 0) return;
    Record().adRevenue += revenue;
    Record().adRevenue001Pool += revenue;
    // A full pool restarts from zero and carries nothing over: 0.004 and then 0.007 make 0.011,
    // which reaches 0.01, and the pool becomes 0, not 0.001. The total in adRevenue keeps the
    // whole sum.
    if (Record().adRevenue001Pool >= kAdRevenuePoolSize) Record().adRevenue001Pool = 0;
    MLog::Log("AnalyticsUtil", "OnAdRevenuePaid " + ToString(revenue));
}

void AnalyticsUtil::EasDiamondUse(int num, const std::string& source) {
    // The balance is read at this moment, so "after_num" is right only if the caller has already
    // changed the diamonds. The cash and key events follow the same rule.
    Track("diamond_change", {{"change_num", num}, {"after_num", Record().diamond}, {"change_reason", source}});
}

// Answers the "OnDiamondUpdate" message, which brings no source, so this event goes without a
// "change_reason".
void AnalyticsUtil::DiamondUpdate(int count) {
    Track("diamond_change", {{"change_num", count}, {"after_num", Record().diamond}});
}

void AnalyticsUtil::EasCashGet(int num, const std::string& source) {
    Track("cash_change", {{"change_num", num}, {"after_num", Level().cash}, {"change_reason", source}});
}

void AnalyticsUtil::OnKeyChange(KeyType keyType, int count) {
    Track("key_change",
          {{"change_level", EnumName(keyType)}, {"change_num", count}, {"after_num", Record().GetKeyCount(keyType)}});
}

void AnalyticsUtil::OnLevelUp(bool isMainBody, DistrictType districtType, FacilityType facilityType, int newLevel,
                              int /*costCash*/, int costDiamond, int costGoldCoin) {
    // A price in gold coins takes precedence: with 5 gold coins and 20 diamonds no diamond use is
    // reported, with 0 gold coins and 20 diamonds it is.
    if (costGoldCoin <= 0 && costDiamond > 0) EasDiamondUse(costDiamond, "levelup_item");
    // The main body is reported by its district and ends here; the event below is for single
    // facilities, with their new level.
    if (isMainBody) return Track("build_change_level", {{"change_id", GetAreaName(districtType)}});
    Track("dec_change", {{"change_id", EnumName(facilityType)},
                         {"after_num", newLevel},
                         {"change_reason", Level().IsAdCashDiscount() ? "ads" : ""}});
}

std::string AnalyticsUtil::GetAreaName(DistrictType districtType) { return "area_" + EnumName(districtType); }

void AnalyticsUtil::EasMovieGet(int movieId) {
    Log::Guarded("reporting a new movie", [movieId] {
        // Counted first, so that the event includes this movie: the very first one is sent with a
        // total of 1.
        Record().AddAnalyticsData("MovieTotalCount", 1);
        Track("movie_get", {{"movie_id", movieId}, {"movie_totleCnt", Record().GetAnalyticsData("MovieTotalCount")}});
    });
}

void AnalyticsUtil::OnDiamondGachaBox(int index) {
    // The counter is read here and raised elsewhere. Because it must be exactly 1, the "TotalCnt"
    // sent below can be a constant.
    if (Record().GetAnalyticsData("DiamondTrainBoxTotalCount") == 1 && Record().IsIn3Day())
        Track("DiamondGachaBox", {{"box", index}, {"TotalCnt", 1}});
}

void AnalyticsUtil::OnBuyBtnClick(const std::string& iapId) {
    Track("shop_buy", {{"goods_id", iapId}});
    Track("rechange_start", {{"order_id", iapId}});
}

// Has to run before EasIAPBuy for the same purchase. The total is then 1 for the first purchase,
// which gives "is_first" as "true"; at 0 or 2 it would be "false".
void AnalyticsUtil::OnBuySucc(const std::string& id) {
    Record().AddAnalyticsData("BuyCount_" + id, 1);
    Record().AddAnalyticsData(kPurchaseCounter, 1);
}

void AnalyticsUtil::EasIAPBuy(const std::string& sku, const std::string& price, const std::string& currency,
                              const std::string& orderId) {
    Track("rechange_finish", {{"order_id", orderId},
                              {"maxtask_level", Level().MaxNormalTaskIndex},
                              {"pay_amount", price},
                              {"currency_type", currency},
                              {"payment_type", AppConfig::Instance()->GetIAPDesc(sku)},
                              {"payment_num", 1},
                              {"is_success", "true"},
                              {"is_first", Record().GetAnalyticsData(kPurchaseCounter) == 1 ? "true" : "false"}});
}

void AnalyticsUtil::OnIapPackPop(const std::string& iapId, bool isActiveClick, float hourLeft) {
    Track("pack_detail", {{"pack_id", iapId},
                          {"purchase_id", iapId},
                          {"last_hour", ToString(hourLeft)},
                          {"active_click", isActiveClick ? "yes" : "no"}});
}

// Both statuses send "mission_finish" but with different keys: a claimed reward adds the online
// time, a completed task names its reward. Only the claim raises the counter, and other statuses
// are ignored.
void AnalyticsUtil::OnTaskReward(std::string_view status, const std::string& id, const std::string& reward) {
    if (status == "rewarded") {
        Record().AddAnalyticsData("GetTaskRewardTotalTimes", 1);
        Track("mission_finish", {{"mission_id", id}, {"mission_id_time", Record().onlineTime}});
    } else if (status == "completed") {
        Track("mission_finish", {{"mission_id_adward_id", reward}, {"mission_id", id}});
    }
}

void AnalyticsUtil::OnTutorial(const std::string& code) { Track("guide", {{"guide_id", code}}); }
// The number is part of the event's name, so each day is an event of its own: a total of 7 sends
// "dailysign__reward_7_".
void AnalyticsUtil::OnSignIn() { Track(Format("dailysign__reward_{0}_", Record().signInDaysTotal)); }
void AnalyticsUtil::OnOnlineReward(int id) { Track(Format("online_reward_{0}_", id)); }

}  // namespace Pellix
