#pragma once

#include "data/config/table_manager.h"
#include "data/save/record_data.h"

namespace Pellix {

// How the player stands with one cinema.
struct CinemaStanding {
    const LevelData& level;

    bool IsCurrent() const;
    // Played before, or earned by the previous cinema's rating and the player's movies.
    bool IsOpen() const;
    int PreviousRating() const;
    static int MoviesOwned();
    GameLevelRecordData& Record() const;
};

}  // namespace Pellix
