/*
 * Brings a save record to life and serves the parts inside it. Init fills in a new record, applies
 * the day's roll-over, migrates old data and then refreshes the current level's tasks, in that
 * order. The lookups for levels, districts, managers, collections and coin buildings create a
 * missing entry with its starting values, so callers get a reference and need no null check. The
 * movie task queries scan one shared list and leave it unchanged.
 */
#include "data/save/record_data.h"

#include "data/config/table_manager.h"
#include "data/save/record_helpers.h"
#include "data/settings/game_config.h"
#include "framework/core/time_manager.h"
#include "framework/utilities/random_util.h"
#include "simulation/buffs/buff_manager.h"
#include "store/analytics/analytics_util.h"

namespace PellixQuenby {

using namespace RecordHelpers;

namespace {

// Tests the pointer first, because the task list may hold null entries.
auto IsInState(MovieTaskState state) {
    return [state](const auto& task) { return task && task->movieTaskState == state; };
}

}  // namespace

void RecordData::Init(bool isNew) {
    if (isNew) {
        diamond = GameConfig::Instance()->InitDiamondCount;
        epicKeyCount = GameConfig::Instance()->InitGoldKeyCount;
        BuildingWorkerMaxCount = 1;
        Pellix::AnalyticsUtil::OnFirstOpen();
        // The creation time is part of the key; the stored 0 carries nothing.
        SetAnalyticsData("CreateTime_" + DateTime::Now().ToString("MM/dd/yyyy HH:mm:ss"), 0);
    }
    SynDate(TimeManager::GetDateStr());
    if (IsUnset(firstLoginDate)) firstLoginDate = DateTime::Now();
    // Has to come before the task refresh: the migration overwrites the first level's task fields,
    // and would undo a refresh done earlier on that level.
    if (version == 0) TransToVersion1();
    GetCurrentGameLevelRecordData().ForcedRefreshTask();
}

void RecordData::Reset() {
    // Seasons run from 1 to the maximum and wrap: with a maximum of 3, a record at 0 goes 1, 2, 3,
    // 1.
    CurrentActivitySeason =
        CurrentActivitySeason < GameConfig::Instance()->ActivitySeasonMax ? CurrentActivitySeason + 1 : 1;
    LastActivitySeasonStartTime = DateTime::Today();
    ActivityDailyCoin = ActivityChallengeCoin = 0;
    ActivityTaskRecordDataDic.emplace();
    ActivityShopBuyTimesDic.emplace();
}

GameLevelRecordData& RecordData::GetGameLevelRecordData(int gameLevelID) {
    if (GameLevelRecordData* known = Ensure(GameLevelRecord).Find(gameLevelID)) return *known;
    // The table is read before the entry is created, so a lookup that throws leaves no half-made
    // record behind.
    const int startCash = TableManager::TbLevels().GetById(gameLevelID).InitCashCount;
    GameLevelRecordData& record = (*GameLevelRecord)[gameLevelID];
    record.Init(gameLevelID, startCash);
    // It starts on the present task list, so the next start-up must not wipe its progress.
    record.IsNeedForcedRefresh = 1;
    return record;
}

DistrictRecordData& RecordData::GetDistrictRecordDataByID(int districtID) {
    if (DistrictRecordData* known = districtRecordData.Find(districtID)) return *known;
    const std::vector<int>& facilityIds = TableManager::TbDistricts().GetById(districtID).FacilityIds;
    DistrictRecordData& record = districtRecordData[districtID];
    // The first facility in the list decides for the whole district. With an empty list or a start
    // level of 0 the record keeps its default state.
    if (!facilityIds.empty() && TableManager::GetFacilityDataById(facilityIds.front()).InitLevel > 0)
        record.pellixDistrictState = PellixDistrictState::Operating;
    return record;
}

EliteManagerRecordData& RecordData::GetEliteManagerRecordData(int id) {
    // Relies on Insert leaving an existing entry alone; otherwise each lookup would wipe the
    // manager's progress. The new entry is seeded with its own id.
    eliteManagerRecordDatas.Insert(id, {id});
    return eliteManagerRecordDatas[id];
}

CollectionRecordData& RecordData::GetCollectionRecordData(int id) {
    return FindOrAppend(collectionRecordDatas, &CollectionRecordData::id, id);
}

GoldCoinBuildingRecordData& RecordData::GetGoldCoinBuildingRecordData(int id) {
    goldCoinBuildingRecordDatas.Insert(id, {id});
    return goldCoinBuildingRecordDatas[id];
}

void RecordData::HireEliteManager(int id) {
    EliteManagerRecordData& manager = GetEliteManagerRecordData(id);
    // Must read isUnlock before it is set below. The first hire gives isNew and no piece; a second
    // clears isNew and adds one piece.
    manager.isNew = !manager.isUnlock;
    if (manager.isUnlock) AddTo(manager.pieceCount, 1);
    manager.isUnlock = true;
}

bool RecordData::HasAssistant(int id) const { return std::ranges::count(Assistants, id) > 0; }

void RecordData::AddAssistant(int id) {
    if (HasAssistant(id)) return;
    Assistants.push_back(id);
    // Comes after the push so that the new assistant is already in the list when buffs are worked
    // out again. A duplicate id returns earlier and skips this.
    Pellix::PellixBuffManager::Instance()->SynBuffValues();
}

// Matches the task's sortIndex, not its position in the list. Gives null when no task has that
// slot.
std::shared_ptr<MovieTaskRecordData> RecordData::GetMovieTaskRecordDataByIndex(int slotIndex) const {
    for (const auto& task : movieTaskRecordDatas)
        if (task && task->sortIndex == slotIndex) return task;
    return nullptr;
}

int RecordData::GetMovieTaskCompletedCount() const {
    return static_cast<int>(std::ranges::count_if(movieTaskRecordDatas, IsInState(MovieTaskState::Completed)));
}

// Counts tasks in state Unlocked, not those in state Cooldown.
int RecordData::GetMovieTaskCoolDownCount() const {
    return static_cast<int>(std::ranges::count_if(movieTaskRecordDatas, IsInState(MovieTaskState::Unlocked)));
}

// Takes the first match in list order, whatever its sortIndex, and gives -1 when there is none.
int RecordData::GetFirstMovieTaskReadyToOpen() const {
    const auto ready = std::ranges::find_if(movieTaskRecordDatas, IsInState(MovieTaskState::Unlocked));
    return ready == movieTaskRecordDatas.end() ? -1 : (*ready)->id;
}

// Works out the rest from the number used: with 5 a day and 7 used, the floor turns -2 into 0.
int RecordData::GetMovieTaskRefreshCountLeft() const {
    int left = GameConfig::Instance()->MovieTaskRefreshDailyCount;
    AddTo(left, -int64_t{movieTaskRefreshCount}, 0);
    return left;
}

// Works through a shuffled queue that is saved, so a restart does not begin a new round. With
// three names, the fourth call refills and reshuffles, and may repeat the third. An empty table
// makes at(0) throw.
int RecordData::GetMovieName() {
    if (MoviesName.empty()) {
        for (const MovieTaskIDTData& name : TableManager::TbMovieTaskIDT().DataList()) MoviesName.push_back(name.Id);
        ListExtensions::Shuffle(MoviesName);
    }
    const int id = MoviesName.at(0);
    MoviesName.erase(MoviesName.begin());
    return id;
}

}  // namespace PellixQuenby
