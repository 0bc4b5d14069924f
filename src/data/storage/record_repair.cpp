/*
 * Brings a freshly read save record into agreement with the game's tables and counts the repairs.
 * Run first counts the members that the JSON text lacks, then goes through the record part by part
 * and corrects it in place. The helpers Set and Limit compare before they write, so a value
 * already in range adds nothing to the count, while KeepKnown and EraseIf drop entries whose ids
 * have no row. The `noticeable` flag that a caller hands to a helper ends up in the returned
 * RecordRepairs.
 */
#include "data/storage/record_repair.h"

#include <algorithm>
#include <limits>

#include "data/config/table_manager.h"
#include "data/save/record_data.h"
#include "data/settings/game_config.h"
#include "engine/text/json_fields.h"
#include "engine/ui/type/utf8.h"

namespace PellixQuenby {
namespace {

constexpr int kHoursPerDay = 24, kMinutesPerHour = 60;
constexpr size_t kShopwindowSize = 3;

// The predicate holds the table by reference, so it must not outlive the table.
auto IsUnknownTo(const auto& table) {
    return [&table](int id) { return !table.GetOrDefault(id); };
}

// Repairs one record and counts what it changed.
class Repairer {
public:
    explicit Repairer(RecordData& record) : record(record) {}

    RecordRepairs Run(const Json& text) {
        RebuildMissing(text);
        Cinemas();
        Districts();
        Currencies();
        Name();
        Movies();
        Collection();
        Calendar();
        return repairs;
    }

private:
    // Once `noticeable` is set it stays set, so a later quiet repair cannot hide an earlier
    // visible one.
    void Note(bool noticeable) {
        ++repairs.count;
        repairs.noticeable |= noticeable;
    }

    // Both arguments deduce the same T, so a caller has to pass the exact type, as 0.0f for
    // onlineTime or std::string() for lastSynDate.
    template <class T>
    void Set(T& value, const T& wanted, bool noticeable = false) {
        if (value == wanted) return;
        value = wanted;
        Note(noticeable);
    }
    // The inner std::max keeps the upper bound from falling below 0, which std::clamp requires.
    // With a highest of 5, 9 becomes 5 and -2 becomes 0; an empty list, passed as a count of 0
    // less 1, allows just 0.
    void Limit(int& value, int highest, bool noticeable = false) {
        Set(value, std::clamp(value, 0, std::max(highest, 0)), noticeable);
    }

    // Erases the entries without a row, and hands each other one to `repair` with its row.
    template <class Value>
    void KeepKnown(OrderedMap<int, Value>& records, const auto& table, auto repair, bool noticeable = false) {
        // The ids are gathered first because erasing inside the loop would disturb the iteration.
        // However many entries go, they count as one repair, whereas `repair` counts each of its
        // own changes.
        std::vector<int> unknown;
        for (auto& [id, entry] : records) {
            if (const auto* row = table.GetOrDefault(id))
                repair(entry, *row);
            else
                unknown.push_back(id);
        }
        for (const int id : unknown) records.erase(id);
        if (!unknown.empty()) Note(noticeable);
    }
    template <class List>
    void EraseIf(List& list, auto unwanted, bool noticeable = false) {
        if (std::erase_if(list, unwanted) > 0) Note(noticeable);
    }

    // The reader leaves a missing or null member at its new player's value, so that only the count is left to do.
    // The game writes every member, so a list or map that is null, or any member missing from a record of the
    // present version, was damaged. Nullable members may be null, except for the cinemas, which every save has.
    void RebuildMissing(const Json& text) {
        // Losing one of these three maps is what sets `lostProgress`, so a new map that holds
        // progress has to be named here too.
        CountMissing(text, record, [](std::string_view name) {
            return name == "GameLevelRecord" || name == "districtRecordData" || name == "MovieRecordData";
        });
        const Json* cinemas = text.Find("GameLevelRecord");
        if (!cinemas || !cinemas->IsObject()) return;
        // A default cinema will do, since CountMissing looks at the names and types of the fields
        // and not at their values. An entry that is not an object is passed over.
        for (const auto& [id, cinema] : cinemas->AsObject())
            if (cinema.IsObject()) CountMissing(cinema, GameLevelRecordData{}, [](std::string_view) { return false; });
    }

    template <class Object>
    void CountMissing(const Json& text, const Object& object, auto holdsProgress) {
        // A member with a value is never counted. A nullable one is let off whether absent or
        // null, unless `holdsProgress` names it. Of the rest, one written as null counts in any
        // version, but an absent one counts only when the version is not 0, since such an old text
        // may simply not know the member.
        ForEachField(object, [&](std::string_view name, const auto& field) {
            const Json* member = text.Find(name);
            if (member && !member->IsNull()) return;
            const bool isProgress = holdsProgress(name);
            if constexpr (JsonKinds::Nullable<std::remove_cvref_t<decltype(field)>>)
                if (!isProgress) return;
            if (!member && record.version == 0) return;
            repairs.lostProgress |= isProgress;
            Note(isProgress);
        });
    }

    void Stars(OrderedMap<int, int>& stars) {
        KeepKnown(stars, TableManager::TbFacilities(),
                  [this](int& count, const FacilityData& row) { Limit(count, row.SpawnStarMaxCount); });
    }

    void Cinema(GameLevelRecordData& cinema, const LevelData& row) {
        // The row was found by the map's key, so the id inside the entry gives way to it.
        Set(cinema.GameLevelID, row.Id);
        Limit(cinema.cash, RecordData::kCurrencyMax, true);
        Limit(cinema.CurrentSeasonLevel, Count(row.SeasonPassRewardList()));
        // This index may equal the number of tasks, one past the last, while the ad index below
        // stops at the last entry. With ten entries in each list the limits are 10 and 9.
        Limit(cinema.MaxNormalTaskIndex, Count(row.TaskList()));
        Limit(cinema.AdTaskIndex, Count(row.AdTaskList()) - 1);
        // An index outside the task list becomes -1 instead of the nearest valid one. A slot
        // already at -1 enters the branch too, but Set finds it equal and counts nothing.
        for (auto& [slot, task] : cinema.CurTaskIndex)
            if (task < 0 || task >= Count(row.TaskList())) Set(task, -1);
        Stars(cinema.StarSpawnCount);
        if (!cinema.singleFacilityRecordDatas) return;
        for (SingleFacilityRecordData& single : *cinema.singleFacilityRecordDatas)
            if (const FacilityData* facility = TableManager::TbFacilities().GetOrDefault(single.id))
                Limit(single.level, facility->MaxLevel(), true);
    }

    // Only the cinemas that the record holds were reached, so a level id beyond them would unlock the rest for free.
    void Cinemas() {
        const TbLevels& levels = TableManager::TbLevels();
        if (record.GameLevelRecord)
            KeepKnown(
                *record.GameLevelRecord, levels,
                [this](GameLevelRecordData& cinema, const LevelData& row) { Cinema(cinema, row); }, true);
        // Comes after KeepKnown, so that an erased cinema cannot raise the limit. Starting from
        // the first row's id keeps the clamp's range valid even with no cinemas. With a first id
        // of 1 and cinemas 1 and 3 in the record, a stored 7 comes down to 3.
        int reached = levels.Item(0).Id;
        if (record.GameLevelRecord)
            for (const auto& [id, cinema] : *record.GameLevelRecord) reached = std::max(reached, id);
        Set(record.maxUnlockedGameLevelID, std::clamp(record.maxUnlockedGameLevelID, levels.Item(0).Id, reached), true);
        // Has to follow the line above, because the current cinema is measured against the
        // corrected unlocked id and falls back to it.
        if (!levels.GetOrDefault(record.currentGameLevelID) ||
            record.currentGameLevelID > record.maxUnlockedGameLevelID)
            Set(record.currentGameLevelID, record.maxUnlockedGameLevelID, true);
        if (record.StarSpawnCount) Stars(*record.StarSpawnCount);
        // The season level and task index held by the record itself, outside any cinema, are
        // measured against the first level's row.
        Limit(record.CurrentSeasonLevel, Count(levels.Item(0).SeasonPassRewardList()));
        Limit(record.MaxNormalTaskIndex, Count(levels.Item(0).TaskList()));
    }

    // An unknown district goes together with its facility levels. Within a district that stays,
    // all unknown facilities make one repair, and each level out of range makes one of its own.
    void Districts() {
        const auto& facilities = TableManager::TbFacilities();
        KeepKnown(
            record.districtRecordData, TableManager::TbDistricts(),
            [&](DistrictRecordData& district, const DistrictData&) {
                KeepKnown(
                    district.facilitiesLevel, facilities,
                    [this](int& level, const FacilityData& row) { Limit(level, row.MaxLevel(), true); }, true);
            },
            true);
    }

    // Only the floor: the counts' caps are the rules' business, where they are earned.
    void Currencies() {
        // With the largest int as the limit, only negative counts change, and they become 0.
        constexpr int kMax = std::numeric_limits<int>::max();
        for (int* count :
             {&record.diamond, &record.goldCoin, &record.commonKeyCount, &record.rareKeyCount, &record.epicKeyCount,
              &record.freeBoxCount, &record.freeCount, &record.Cash, &record.ActivityDailyCoin,
              &record.ActivityChallengeCoin, &record.generalDebrisCount, &record.cGeneralDebrisCount,
              &record.bGeneralDebrisCount, &record.aGeneralDebrisCount, &record.sGeneralDebrisCount})
            Limit(*count, kMax, true);
        // These are corrected like the group above, but do not mark the repair as noticeable.
        for (int* count : {&record.BuildingWorkerMaxCount, &record.shopwindowAdRefreshCount,
                           &record.shopwindowDiscountLeft, &record.movieTaskRefreshCount, &record.GetSuperRareBoxCount,
                           &record.shopwindowRefreshTotalTimes, &record.signInDaysTotal, &record.adMovieTaskCd})
            Limit(*count, kMax);
        for (auto& [id, count] : record.superAccelerationItems) Limit(count, kMax, true);
        for (auto& [iap, count] : record.giftPacksBuyCountLeft) Limit(count, kMax);
        // The negated test also catches NaN, for which `>=` is false; Set then finds it unequal to
        // 0 and replaces it.
        if (!(record.onlineTime >= 0)) Set(record.onlineTime, 0.0f);
    }

    void Name() {
        // Control characters go first, so that they use up none of the characters that the limit
        // allows. Prefix measures in characters while resize needs bytes, hence the detour through
        // its size. A name with nothing left takes the one that a new record has.
        std::string name = Utf8::WithoutControls(record.cinemaName);
        name.resize(Utf8::Prefix(name, kCinemaNameLimit).size());
        if (name.empty()) name = RecordData(RecordData::kCurrentVersion).cinemaName;
        Set(record.cinemaName, name, true);
    }

    // A show in a room that its cinema does not have would be asked for a ticket price that nothing can give.
    static int RoomCount(int cinemaId) {
        const LevelData* cinema = TableManager::TbLevels().GetOrDefault(cinemaId);
        // A cinema id without a row falls back to the general maximum, so a show kept under such
        // an id still has its room checked.
        return cinema ? Count(cinema->GetFacilityIdsByType(FacilityType::ScreeningRoomMainBody))
                      : GameConfig::Instance()->MaxScreeningRoomCount;
    }

    // Room and hour stand or fall together. With 4 rooms, -1 to 4 and hours -1 to 23 pass; room 5
    // at hour 10 turns both into -1 and counts two repairs, while a half that was already -1 adds
    // none.
    void Show(int& room, int& hour, int rooms) {
        if (room < -1 || room > rooms || hour < -1 || hour >= kHoursPerDay) {
            Set(room, -1);
            Set(hour, -1);
        }
    }

    void Movie(MovieRecordData& movie, const MovieData& row) {
        Set(movie.MovieId, row.Id);
        Limit(movie.Level, GameConfig::Instance()->MovieMaxLevel(), true);
        Limit(movie.DebrisCount, RecordData::kCurrencyMax, true);
        // The oldest saves kept one show a movie, which belongs to the first cinema.
        Show(movie.ScreeningRoomIndex, movie.Clock, RoomCount(TableManager::TbLevels().Item(0).Id));
        for (auto& [cinema, show] : movie.GameLevelDataInternal)
            Show(show->ScreeningRoomIndex, show->Clock, RoomCount(cinema));
    }

    void Movies() {
        const auto isUnknownMovie = IsUnknownTo(TableManager::TbMovies());
        const auto isUnknownName = IsUnknownTo(TableManager::TbMovieTaskIDT());
        // An unknown movie is replaced by 0 and its slot stays, so the number and order of the
        // slots do not change. A slot already at 0 is not counted.
        const auto emptyUnknownSlots = [&](auto& slots) {
            for (auto& slot : slots)
                if (isUnknownMovie(slot.movieId)) Set(slot.movieId, 0);
        };
        KeepKnown(
            record.MovieRecordData, TableManager::TbMovies(),
            [this](MovieRecordData& movie, const MovieData& row) { Movie(movie, row); }, true);
        EraseIf(record.MoviesName, isUnknownName);
        for (const auto& task : record.movieTaskRecordDatas) {
            // A task with an unknown name is kept, with the name id that a default task has.
            if (isUnknownName(task->NameIdtId)) Set(task->NameIdtId, MovieTaskRecordData().NameIdtId);
            emptyUnknownSlots(task->slotInfos);
        }
        // A pack with a slot of no quality is laid out anew from its row, the next time that it is looked at.
        const auto isUnknownQuality = [](const DiyMovieSlotInfo& slot) {
            // Whatever lies from C to SPlus passes, so a quality added to the enum outside these
            // two would have its packs cleared.
            return slot.movieQualityType < MovieQualityType::C || slot.movieQualityType > MovieQualityType::SPlus;
        };
        if (record.diyMoviePackInfos) {
            for (DiyMoviePackInfo& pack : *record.diyMoviePackInfos) {
                emptyUnknownSlots(pack.diyMovieSlotInfos);
                // One bad slot clears the whole pack and is noted once, on top of any slots just
                // emptied above.
                if (std::ranges::any_of(pack.diyMovieSlotInfos, isUnknownQuality)) {
                    pack.diyMovieSlotInfos.clear();
                    Note(false);
                }
            }
        }

        // A shelf without a refresh time is stocked anew when it is next looked at.
        EraseIf(record.shopwindowMovies, [&](const ShopwindowMovieData& offer) { return isUnknownMovie(offer.id); });
        // Holds for a shelf that was short before the erasing as well. With two offers left the
        // time is cleared; the assignment does not go through Set, so it adds nothing to the
        // count.
        if (record.shopwindowMovies.size() < kShopwindowSize) record.nextShopwindowAutoRefreshTime = {};
    }

    void Collection() {
        EraseIf(record.Assistants, IsUnknownTo(TableManager::TbAssistant()), true);
        KeepKnown(
            record.eliteManagerRecordDatas, TableManager::TbEliteManager(),
            [this](auto& manager, const auto& row) {
                Set(manager.id, row.Id);
                // The highest level is one less than the number of entries in the row's list, so
                // five entries cap it at 4. Buildings and collection items below follow the same
                // pattern.
                Limit(manager.level, Count(row.LevelupPiece) - 1, true);
                Limit(manager.pieceCount, RecordData::kCurrencyMax, true);
            },
            true);
        KeepKnown(
            record.goldCoinBuildingRecordDatas, TableManager::TbGoldCoinBuilding(),
            [this](auto& building, const auto& row) {
                Set(building.id, row.Id);
                Limit(building.level, Count(row.BuildingInfo) - 1, true);
            },
            true);
        const TbCollection& items = TableManager::TbCollection();
        // The erasing must come before the loop, which takes a row from GetById for each item that
        // is left and uses it without a check.
        EraseIf(record.collectionRecordDatas, [&](const auto& item) { return !items.GetOrDefault(item.id); }, true);
        for (CollectionRecordData& item : record.collectionRecordDatas)
            Limit(item.level, Count(items.GetById(item.id).UnlockCost) - 1, true);
    }

    void Calendar() {
        Limit(record.GameHour, kHoursPerDay - 1);
        Limit(record.GameMinute, kMinutesPerHour - 1);
        Limit(record.CurrentActivitySeason, GameConfig::Instance()->ActivitySeasonMax);
        if (record.ActivityTaskRecordDataDic)
            KeepKnown(*record.ActivityTaskRecordDataDic, TableManager::TbActivityTask(),
                      [this](auto& task, const auto& row) { Set(task.Id, row.Id); });
        try {
            // The parse serves just as a test and its result is dropped. A date that fails it is
            // replaced by an empty string, as a quiet repair.
            DateTime::Parse(record.lastSynDate);
        } catch (const FormatError&) {
            if (!record.lastSynDate.empty()) Set(record.lastSynDate, std::string());
        }
    }

    RecordData& record;
    RecordRepairs repairs;
};

}  // namespace

// `text` has to be the JSON that `record` was filled from, since the record alone cannot tell a
// missing member from one that holds its default.
RecordRepairs RepairRecord(RecordData& record, const Json& text) { return Repairer(record).Run(text); }

}  // namespace PellixQuenby
