/*
 * Answers questions about one cinema by comparing its table row with the save data, which it reads
 * anew on each call.
 */
#include "ui/main/levels/cinema_standing.h"

#include "data/save/record_manager.h"
#include "simulation/movies/movies_manager.h"

namespace Pellix {

bool CinemaStanding::IsCurrent() const { return level.Id == PellixRecordManager::Data()->currentGameLevelID; }

bool CinemaStanding::IsOpen() const {
    // This test comes first because PreviousRating needs a row with the Id before this one.
    if (level.Id <= PellixRecordManager::Data()->maxUnlockedGameLevelID) return true;
    return PreviousRating() >= level.UnlockRank && MoviesOwned() >= level.UnlockMovieCount;
}

int CinemaStanding::PreviousRating() const {
    // Fractions are dropped, so a rating of 3.9 does not meet a demand for 4.
    return TruncToInt(
        TableManager::TbLevels().GetById(level.Id - 1).GetTotalDataValueCurLevel(FacilityDataType::Rating));
}

int CinemaStanding::MoviesOwned() { return Count(PellixMoviesManager::Instance()->UnlockedMovieIds); }

GameLevelRecordData& CinemaStanding::Record() const {
    return PellixRecordManager::Data()->GetGameLevelRecordData(level.Id);
}

}  // namespace Pellix
