/*
 * Takes a request for a rewarded video, remembers its scene and callback, and pays out in OnVideo
 * once AdsManager reports the reward. Owners of no-ads skip AdsManager and reach OnVideo directly,
 * so both paths share the same counting.
 */
#include "store/ads/ad_manager.h"

#include "data/save/record_manager.h"
#include "engine/time/time.h"
#include "framework/core/build_config.h"
#include "progression/activity/activity_manager.h"
#include "progression/tasks/task_manager.h"
#include "store/ads/ads_manager.h"
#include "store/analytics/analytics_util.h"

namespace Pellix {
namespace {

constexpr const char* kTag = "PellixAdManager";

bool OwnsNoAds() { return PellixRecordManager::Data()->isNoAds; }

}  // namespace

void PellixAdManager::ShowRewardVideo(VideoComeSceneId scene, Callback<> callback) {
    MLog::Log(kTag, "ShowRewardVideo " + EnumName(scene));
    // Scene and callback must be stored before the branch below, since OnVideo reads both and runs
    // at once for owners of no-ads.
    sid = scene;
    adVideoCallback = std::move(callback);
    PellixRecordManager::Data()->haveWatchedAd = true;
    if (OwnsNoAds()) return OnVideo();
    AdsManager::ShowRewardVideo(GetVid(scene), {this, &PellixAdManager::OnVideo});
    // Counts requests handed to AdsManager, not videos watched to the end.
    PellixRecordManager::Data()->AddAnalyticsData("ShowAdCount", 1);
}

bool PellixAdManager::HasVideo() const { return OwnsNoAds() || AdsManager::IsRewardVideoReady(); }

void PellixAdManager::ShowInterVideo(InterSysSceneId scene) const { AdsManager::ShowInterVideo(EnumName(scene)); }

void PellixAdManager::OnVideo() {
    MLog::Log(kTag, "OnVideo " + GetVid(sid));
    if (!OwnsNoAds()) lastShowTimes[sid] = Time::RealTime();
    // The counts rise before the callback runs, so a callback that reads profitAddWatchTimes
    // already finds this payout in it.
    if (sid == VideoComeSceneId::profitAdd) ++profitAddWatchTimes;
    if (PellixTaskManager::Current) PellixTaskManager::Current->AddStatics(1, TaskType::AdTask);
    PellixActivityManager::Instance()->UpdateTaskProgress(ActivityTaskType::VideoWatched, 1);
    adVideoCallback();
    AnalyticsUtil::OnGetReward(sid);
}

}  // namespace Pellix
