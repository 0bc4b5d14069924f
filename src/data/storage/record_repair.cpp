#include "data/storage/record_repair.h"

#include <algorithm>

#include "data/config/table_manager.h"
#include "data/save/record_data.h"
#include "data/settings/game_config.h"

namespace PellixQuenby {
namespace {

constexpr int kHoursPerDay = 24, kMinutesPerHour = 60;
constexpr size_t kShopwindowSize = 3;

void Limit(int& value, int highest) { value = std::clamp(value, 0, std::max(highest, 0)); }

auto IsUnknownTo(const auto& table) {
    return [&table](int id) { return !table.GetOrDefault(id); };
}

// Erases the entries without a row, and hands each other one to `repair` with its row.
template <class Value>
void KeepKnown(OrderedMap<int, Value>& records, const auto& table, auto repair) {
    std::vector<int> unknown;
    for (auto& [id, record] : records) {
        if (const auto* row = table.GetOrDefault(id))
            repair(record, *row);
        else
            unknown.push_back(id);
    }
    for (const int id : unknown) records.erase(id);
}

void RepairStars(OrderedMap<int, int>& stars) {
    KeepKnown(stars, TableManager::TbFacilities(),
              [](int& count, const FacilityData& row) { Limit(count, row.SpawnStarMaxCount); });
}

void RepairCinema(GameLevelRecordData& cinema, const LevelData& row) {
    cinema.GameLevelID = row.Id;
    cinema.cash = std::max(cinema.cash, 0);
    Limit(cinema.CurrentSeasonLevel, Count(row.SeasonPassRewardList()));
    Limit(cinema.MaxNormalTaskIndex, Count(row.TaskList()));
    Limit(cinema.AdTaskIndex, Count(row.AdTaskList()) - 1);
    for (auto& [slot, task] : cinema.CurTaskIndex)
        if (task < 0 || task >= Count(row.TaskList())) task = -1;
    RepairStars(cinema.StarSpawnCount);
    if (!cinema.singleFacilityRecordDatas) return;
    for (SingleFacilityRecordData& single : *cinema.singleFacilityRecordDatas)
        if (const FacilityData* facility = TableManager::TbFacilities().GetOrDefault(single.id))
            Limit(single.level, facility->MaxLevel());
}

void RepairCinemas(RecordData& record) {
    const TbLevels& levels = TableManager::TbLevels();
    const int first = levels.Item(0).Id, last = levels.DataList().back().Id;
    record.maxUnlockedGameLevelID = std::clamp(record.maxUnlockedGameLevelID, first, last);
    if (!levels.GetOrDefault(record.currentGameLevelID)) record.currentGameLevelID = record.maxUnlockedGameLevelID;
    if (record.GameLevelRecord) KeepKnown(*record.GameLevelRecord, levels, RepairCinema);
    if (record.StarSpawnCount) RepairStars(*record.StarSpawnCount);
    Limit(record.CurrentSeasonLevel, Count(levels.Item(0).SeasonPassRewardList()));
    Limit(record.MaxNormalTaskIndex, Count(levels.Item(0).TaskList()));
}

// A show in a room that its cinema does not have would be asked for a ticket price that nothing can give.
int RoomCount(int cinemaId) {
    const LevelData* cinema = TableManager::TbLevels().GetOrDefault(cinemaId);
    return cinema ? Count(cinema->GetFacilityIdsByType(FacilityType::ScreeningRoomMainBody))
                  : GameConfig::Instance()->MaxScreeningRoomCount;
}

void RepairShow(int& room, int& hour, int rooms) {
    if (room < -1 || room > rooms || hour < -1 || hour >= kHoursPerDay) room = hour = -1;
}

void RepairMovie(MovieRecordData& movie, const MovieData& row) {
    movie.MovieId = row.Id;
    Limit(movie.Level, GameConfig::Instance()->MovieMaxLevel());
    Limit(movie.DebrisCount, RecordData::kCurrencyMax);
    // The oldest saves kept one show a movie, which belongs to the first cinema.
    RepairShow(movie.ScreeningRoomIndex, movie.Clock, RoomCount(TableManager::TbLevels().Item(0).Id));
    for (auto& [cinema, show] : movie.GameLevelDataInternal)
        RepairShow(show->ScreeningRoomIndex, show->Clock, RoomCount(cinema));
}

void RepairMovies(RecordData& record) {
    const auto isUnknownMovie = IsUnknownTo(TableManager::TbMovies());
    const auto isUnknownName = IsUnknownTo(TableManager::TbMovieTaskIDT());
    const auto emptyUnknownSlots = [&](auto& slots) {
        for (auto& slot : slots)
            if (isUnknownMovie(slot.movieId)) slot.movieId = 0;
    };
    KeepKnown(record.MovieRecordData, TableManager::TbMovies(), RepairMovie);
    std::erase_if(record.MoviesName, isUnknownName);
    for (const auto& task : record.movieTaskRecordDatas) {
        if (isUnknownName(task->NameIdtId)) task->NameIdtId = MovieTaskRecordData().NameIdtId;
        emptyUnknownSlots(task->slotInfos);
    }
    // A pack with a slot of no quality is laid out anew from its row, the next time that it is looked at.
    const auto isUnknownQuality = [](const DiyMovieSlotInfo& slot) {
        return slot.movieQualityType < MovieQualityType::C || slot.movieQualityType > MovieQualityType::SPlus;
    };
    if (record.diyMoviePackInfos) {
        for (DiyMoviePackInfo& pack : *record.diyMoviePackInfos) {
            emptyUnknownSlots(pack.diyMovieSlotInfos);
            if (std::ranges::any_of(pack.diyMovieSlotInfos, isUnknownQuality)) pack.diyMovieSlotInfos.clear();
        }
    }

    // A shelf without a refresh time is stocked anew when it is next looked at.
    std::erase_if(record.shopwindowMovies, [&](const ShopwindowMovieData& offer) { return isUnknownMovie(offer.id); });
    if (record.shopwindowMovies.size() < kShopwindowSize) record.nextShopwindowAutoRefreshTime = {};
}

void RepairCollection(RecordData& record) {
    std::erase_if(record.Assistants, IsUnknownTo(TableManager::TbAssistant()));
    KeepKnown(record.eliteManagerRecordDatas, TableManager::TbEliteManager(), [](auto& manager, const auto& row) {
        manager.id = row.Id;
        Limit(manager.level, Count(row.LevelupPiece) - 1);
    });
    KeepKnown(record.goldCoinBuildingRecordDatas, TableManager::TbGoldCoinBuilding(),
              [](auto& building, const auto& row) {
                  building.id = row.Id;
                  Limit(building.level, Count(row.BuildingInfo) - 1);
              });
    const TbCollection& items = TableManager::TbCollection();
    std::erase_if(record.collectionRecordDatas, [&](const auto& item) { return !items.GetOrDefault(item.id); });
    for (CollectionRecordData& item : record.collectionRecordDatas)
        Limit(item.level, Count(items.GetById(item.id).UnlockCost) - 1);
}

void RepairCalendar(RecordData& record) {
    Limit(record.GameHour, kHoursPerDay - 1);
    Limit(record.GameMinute, kMinutesPerHour - 1);
    Limit(record.signInDaysTotal, RecordData::kCurrencyMax);
    Limit(record.CurrentActivitySeason, GameConfig::Instance()->ActivitySeasonMax);
    if (record.ActivityTaskRecordDataDic)
        KeepKnown(*record.ActivityTaskRecordDataDic, TableManager::TbActivityTask(),
                  [](auto& task, const auto& row) { task.Id = row.Id; });
    try {
        DateTime::Parse(record.lastSynDate);
    } catch (const FormatError&) {
        record.lastSynDate.clear();
    }
}

}  // namespace

void RepairRecord(RecordData& record) {
    RepairCinemas(record);
    RepairMovies(record);
    RepairCollection(record);
    RepairCalendar(record);
}

}  // namespace PellixQuenby
