/*
 * Prepares the sorted lists and counts for the collection of movies, elite managers and items, and
 * handles hiring and upgrading managers. The Sort methods and UpdateUnlockCounts take a snapshot
 * of the save, and several queries read only that snapshot, so the matching method must run again
 * after something is unlocked. HasEliteManagerNotMax reads the tables and the save directly and
 * needs no sorting first.
 */
#include "simulation/collection/collect_manager.h"

#include "data/config/table_extensions.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"

namespace Pellix {
namespace {

int QualityOf(int movieId) { return TableManager::TbMovies().GetById(movieId).QualityId; }
bool IsOwned(int movieId) { return PellixMoviesManager::GetMovieRecordData(movieId)->IsUnlocked; }
bool IsBelowTop(int movieId) { return !PellixMoviesManager::Instance()->IsMaxLevelMovie(movieId); }
bool IsReached(const auto& row) { return row.MapId <= SaveRecord().maxUnlockedGameLevelID; }

// The records of the rows whose cinema has been reached: owned ones first, then by id.
template <class Record>
std::vector<Record*> SortedRecords(const auto& table, Record& (RecordData::*recordOf)(int)) {
    // Holds pointers to the save's own records, so a later change of level or pieces shows through
    // them, while the order and the selection stay as they were.
    std::vector<Record*> records;
    for (const auto& row : table.DataList())
        if (IsReached(row)) records.push_back(&(SaveRecord().*recordOf)(row.Id));
    // False sorts before true, so negating the flag puts owned records first: owned 7, then locked
    // 2, then locked 5.
    std::ranges::sort(records, {}, [](const Record* record) { return std::pair(!record->isUnlock, record->id); });
    return records;
}

int CountOwned(const auto& records) {
    return static_cast<int>(std::ranges::count_if(records, [](const auto* record) { return record->isUnlock; }));
}

}  // namespace

void PellixCollectManager::UpdateUnlockCounts() {
    // A quality without an unlocked movie has no entry after this, rather than an entry of 0.
    unlockCounts.clear();
    for (const int id : PellixMoviesManager::Instance()->UnlockedMovieIds)
        ++unlockCounts[static_cast<MovieQualityType>(QualityOf(id))];
}

void PellixCollectManager::SortMoviesListForCollect() {
    // Cleared once before the loop, because each quality adds its owned movies to this one list.
    unlockedMovieIdsCBAS.clear();
    for (const MovieQualityType quality : movieQualityTypes) {
        std::vector<int>& ids = qualityMovies[quality];
        ids.clear();
        for (const MovieData* movie : TableExtensions::GetAllMovieByQuality(TableManager::TbMovies(), ToInt(quality)))
            ids.push_back(movie->Id);
        // Same order as for the records: owned movies first, by id within each group.
        std::ranges::sort(ids, {}, [](int id) { return std::pair(!IsOwned(id), id); });
        // S-plus movies keep their own sorted list but stay out of the combined one, as they are
        // asked about separately.
        if (quality != MovieQualityType::SPlus)
            std::ranges::copy_if(ids, std::back_inserter(unlockedMovieIdsCBAS), IsOwned);
    }
    lockedMovieIdsCBAS.clear();
    // Goes through the movie records in the save, not the table, so a movie without a record is
    // not listed as locked.
    for (const auto& [id, record] : SaveRecord().MovieRecordData)
        if (!IsOwned(id) && QualityOf(id) != ToInt(MovieQualityType::SPlus)) lockedMovieIdsCBAS.push_back(id);
}

bool PellixCollectManager::HasCBASMoviesNotMax() const {
    // A locked movie counts as one that can still grow. Both lists are filled by
    // SortMoviesListForCollect, which must have run before.
    return !lockedMovieIdsCBAS.empty() || std::ranges::any_of(unlockedMovieIdsCBAS, IsBelowTop);
}

bool PellixCollectManager::HasSPlusMoviesNotMax() const {
    return std::ranges::any_of(GetMovieSortListByQuality(MovieQualityType::SPlus), IsBelowTop);
}

void PellixCollectManager::SortEliteManagerRecordDatas() {
    eliteManagerRecordDatas = SortedRecords(TableManager::TbEliteManager(), &RecordData::GetEliteManagerRecordData);
}

int PellixCollectManager::GetEliteManagerUnlockConut() const { return CountOwned(eliteManagerRecordDatas); }

bool PellixCollectManager::HasEliteManagerNotMax() const {
    return std::ranges::any_of(TableManager::TbEliteManager().DataList(), [](const EliteManagerData& row) {
        if (!IsReached(row)) return false;
        const EliteManagerRecordData& record = SaveRecord().GetEliteManagerRecordData(row.Id);
        // The last index of the cost list is the top level: five entries allow levels 0 to 4. A
        // manager not yet hired also counts as unfinished.
        return !record.isUnlock || record.level < Count(row.LevelupPiece) - 1;
    });
}

EliteManagerRecordData* PellixCollectManager::HireRandomEliteManager() {
    RecordData& record = SaveRecord();
    const int id =
        TableExtensions::GetRandomEliteManager(TableManager::TbEliteManager(), record.maxUnlockedGameLevelID);
    record.HireEliteManager(id);
    // Read after hiring, so the caller gets the save's record with the hire already applied.
    return &record.GetEliteManagerRecordData(id);
}

void PellixCollectManager::UpgradeEliteManager(int id) {
    EliteManagerRecordData& record = SaveRecord().GetEliteManagerRecordData(id);
    const std::vector<int>& costs = TableManager::TbEliteManager().GetById(id).LevelupPiece;
    // The level check comes before the cost lookup, so the index is in range when the pieces are
    // compared. If any condition fails, nothing changes.
    if (!record.isUnlock || record.level >= Count(costs) - 1 || record.pieceCount < costs.at(record.level)) return;
    // Pays the price of the old level and then raises it: with costs 10, 20 and 50, going from
    // level 1 to 2 takes 20 pieces.
    record.pieceCount -= costs[record.level++];
}

void PellixCollectManager::SortCollectionRecordDatas() {
    collectionRecordDatas = SortedRecords(TableManager::TbCollection(), &RecordData::GetCollectionRecordData);
}

int PellixCollectManager::GetCollectionUnlockConut() const { return CountOwned(collectionRecordDatas); }

}  // namespace Pellix
