/*
 * Keeps the collection book's lists and unlock counts ready, so that reading them costs no
 * sorting. The inline getters hand back what is stored and recompute nothing, so a caller sees the
 * state left by the last Update or Sort call that rewrote it. Movie data by quality is static and
 * shared by the class, while the other lists belong to the singleton.
 */
#pragma once

#include <array>
#include <map>
#include <vector>

#include "data/save/record_types.h"
#include "framework/core/singleton.h"

namespace Pellix {

// Qualities run from lowest to highest here, the reverse of movieQualityTypes, so an index into
// one does not fit the other.
NAMED_ENUM(CollectMovieSortType, C, B, A, S, SPlus, Unlocked, Locked);

// The collection book's lists in display order: movies by quality, elite managers and collection items.
// It never saves; its callers do.
class PellixCollectManager : public Singleton<PellixCollectManager> {
public:
    static constexpr std::array movieQualityTypes{MovieQualityType::SPlus, MovieQualityType::S, MovieQualityType::A,
                                                  MovieQualityType::B, MovieQualityType::C};

    // Indexing the map adds a missing quality with 0, so this never fails, but it can't be const.
    int GetUnlockCount(MovieQualityType quality) { return unlockCounts[quality]; }
    void UpdateUnlockCounts();
    // Owned movies first. Callers may reorder it.
    static std::vector<int>& GetMovieSortListByQuality(MovieQualityType quality) { return qualityMovies[quality]; }
    void SortMoviesListForCollect();
    const std::vector<int>& GetUnlockedMoviesCBAS() const { return unlockedMovieIdsCBAS; }
    const std::vector<int>& GetLockedMoviesCBAS() const { return lockedMovieIdsCBAS; }
    int GetUnlockedMoviesCBASCount() const { return Count(unlockedMovieIdsCBAS); }
    int GetLockedMoviesCBASCount() const { return Count(lockedMovieIdsCBAS); }
    bool HasCBASMoviesNotMax() const;
    bool HasSPlusMoviesNotMax() const;

    void SortEliteManagerRecordDatas();
    // The order is read-only to callers, but the records behind the pointers can still be changed.
    const std::vector<EliteManagerRecordData*>& GetEliteManagerRecordDataSortList() const {
        return eliteManagerRecordDatas;
    }
    int GetEliteManagerUnlockConut() const;
    bool HasEliteManagerNotMax() const;
    EliteManagerRecordData* HireRandomEliteManager();
    void UpgradeEliteManager(int id);

    void SortCollectionRecordDatas();
    const std::vector<CollectionRecordData*>& GetCollectionRecordDataSortList() const { return collectionRecordDatas; }
    int GetCollectionUnlockConut() const;

    // A plain field: assigning it sorts nothing by itself.
    CollectMovieSortType collectMovieSortType = CollectMovieSortType::Unlocked;

private:
    static inline std::map<MovieQualityType, int> unlockCounts;
    static inline std::map<MovieQualityType, std::vector<int>> qualityMovies;

    std::vector<int> unlockedMovieIdsCBAS, lockedMovieIdsCBAS;
    std::vector<EliteManagerRecordData*> eliteManagerRecordDatas;
    std::vector<CollectionRecordData*> collectionRecordDatas;
};

}  // namespace Pellix
