/*
 * Carries a record across days and from version 0 to version 1. SynDate compares the stored day
 * with the given one and, when a day has passed, lets SetNewDate reset the daily counters and
 * notify the activity and ranking managers. TransToVersion1 moves what used to exist once for the
 * whole game into the record of the first level. Init calls both, the roll-over first.
 */
#include "data/config/table_manager.h"
#include "data/save/record_data.h"
#include "data/settings/store_config.h"
#include "engine/core/log.h"
#include "framework/core/time_manager.h"
#include "progression/activity/activity_manager.h"
#include "progression/ranking/rank_manager.h"

// What time does to a record: each new day, and the one change of format so far.
namespace PellixQuenby {
namespace {

// Leaves the source as it was, so each caller decides whether to empty it: StarSpawnCount is reset
// afterwards, the ad records are not.
template <class Value>
void AddEntries(OrderedMap<int, Value>& to, const OrderedMap<int, Value>& from) {
    for (const auto& [key, value] : from) to.Insert(key, value);
}

// Claims level by level instead of replacing the target, so claims already there are not thrown
// away. The source ends up empty, so a second call would move nothing.
void MoveClaims(SeasonReward& to, std::optional<SeasonReward>& from) {
    if (!from) return;
    for (const int level : from->levelListInternal) to.Claim(level);
    from.reset();
}

}  // namespace

// An absence of several days leads to one roll-over, not one per day. The same day, or a clock set
// back, does nothing. On the very first call there are no earlier figures to keep, so that step is
// left out.
void RecordData::SynDate(const std::string& dateStr) {
    if (lastSynDate.empty()) {
        SetNewDate(dateStr);
    } else if (TimeManager::GetDaysPass(lastSynDate, dateStr) >= 1) {
        SetNewDate(dateStr);
        SetStatisticsLastDayInfo(lastSaveInfo);
    }
}

void RecordData::SetNewDate(const std::string& dateStr) {
    Log::Info(" SetNewDate dateStr : " + dateStr + " ");
    // Stored before the resets below, so that anything they work out from it, such as
    // GetNextDayCd, refers to the new day.
    lastSynDate = dateStr;
    shopwindowAdRefreshCount = PellixStoreConfig::Instance()->ShopwindowAdRefreshTotalCount;
    CheckShopwindowRefresh(true);
    ResetGiftPackBuyCountLeft();
    ResetOnlineTime();
    Pellix::PellixActivityManager::Instance()->CheckActivityState(true, false, false);
    Pellix::PellixActivityManager::Instance()->ActivityNewDay();
    Pellix::PellixRankManager::Instance()->NewDay();

    isGiftPopedAtferOfflineToday = dailyFirstSignInPopped = isOnlyOncePackShowed = false;
    isRichPackShowedToday = isSignInToday = false;
    // An empty value puts the time back to unset.
    lastMoviesPackTime = {};
    movieTaskRefreshCount = 0;
}

// Compares days, not times: figures saved at 21:00 do not replace those saved at 9:00 on the same
// day. Null data is ignored, and the first figures are taken as they come.
void RecordData::SetStatisticsLastDayInfo(const std::shared_ptr<StatisticsRecordData>& data) {
    if (data && (!lastDaySaveInfo || data->SaveTime.Date() > lastDaySaveInfo->SaveTime.Date())) lastDaySaveInfo = data;
}

// Counts to the end of the last day rolled over: at 22:30 on that day, one and a half hours
// remain. Once midnight has passed and SynDate has not yet run, the result is negative.
TimeSpan RecordData::GetNextDayCd() const { return DateTime::Parse(lastSynDate).AddDays(1) - DateTime::Now(); }

void RecordData::TransToVersion1() {
    // The first row of the table decides the target, whatever its id. The record is created here
    // if the save has none.
    GameLevelRecordData& level1Data = GetGameLevelRecordData(TableManager::TbLevels().Item(0).Id);
    level1Data.offLineTimePool = offLineTimePool;
    TransAdRecordToVersion1(level1Data);
    TransBuffRecordToVersion2(level1Data);
    TransEconomyRecordToVersion2(level1Data);
    TransMovieToVersion2();
    TransSeasonRecordToVersion2(level1Data);
    TransTaskRecordToVersion2(level1Data);
    // Set last, so the record does not count as migrated until all the steps above have finished.
    version = 1;
}

void RecordData::TransAdRecordToVersion1(GameLevelRecordData& level1Data) const {
    AddEntries(level1Data.lastAccBuildAdTimes, lastAccBuildAdTimes);
    AddEntries(level1Data.AccBuildAdCounts, AccBuildAdCounts);
    level1Data.QuickPassDuration = QuickPassDuration;
}

// A running boost is not carried over.
void RecordData::TransBuffRecordToVersion2(GameLevelRecordData& level1Data) {
    level1Data.boostProfitEndTime = DateTime::Now();
}

void RecordData::TransMovieToVersion2() {
    // Taken by reference, since each movie is converted in place; a copy would lose the change.
    for (auto& [id, movie] : MovieRecordData) movie.TransToVersion2();
}

void RecordData::TransSeasonRecordToVersion2(GameLevelRecordData& level1Data) {
    level1Data.SeasonPassState = SeasonPassState;
    level1Data.SeasonStartTime = SeasonStartTime;
    level1Data.IsPaidPassEnable = IsPaidPassEnable;
    level1Data.CurrentSeasonLevel = CurrentSeasonLevel;
    level1Data.SeasonTotalEXP = SeasonTotalEXP;
    level1Data.CurrentSeasonLevelEXP = CurrentSeasonLevelEXP;
    MoveClaims(level1Data.FreeSeasonReward, FreeSeasonReward);
    MoveClaims(level1Data.PaidSeasonReward, PaidSeasonReward);
    // The optional may be empty, and then the level keeps its own counts.
    if (StarSpawnCount) AddEntries(level1Data.StarSpawnCount, *StarSpawnCount);
    StarSpawnCount.reset();
}

void RecordData::TransTaskRecordToVersion2(GameLevelRecordData& level1Data) const {
    level1Data.MaxNormalTaskIndex = MaxNormalTaskIndex;
    level1Data.AdTaskIndex = AdTaskIndex;
    level1Data.IsCurAdTaskClaimed = IsCurAdTaskClaimed;
    level1Data.NextAdTaskFreshTime = NextAdTaskFreshTime;
    // Only the map needs a test, because it alone is optional. Nothing is cleared here, so the old
    // task fields stay in the save.
    if (CurTaskIndex) AddEntries(level1Data.CurTaskIndex, *CurTaskIndex);
}

}  // namespace PellixQuenby
