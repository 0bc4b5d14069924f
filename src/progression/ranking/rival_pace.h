#pragma once

#include <span>

#include "data/config/progression_rows.h"
#include "framework/namespaces.h"

namespace Pellix {

// How a rival on a new board does: its growth factor, and its lead over the player in minutes of income.
struct RivalPace {
    float increase = 0, lead = 0;

    // The table gives chosen ranks. Others are interpolated, tapering off towards the player's rank.
    static RivalPace At(std::span<const RankData> rows, int rank, int playerRank, int maxRank);
};

}  // namespace Pellix
