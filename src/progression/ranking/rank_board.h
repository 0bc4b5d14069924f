#pragma once

#include <string>
#include <vector>

namespace Pellix {

// A line of a board.
struct RankPlace {
    int rank = 0, profit = 0;
    std::string name;
    bool isPlayer = false;
};

// One day's board as the pages show it, with the player among the rivals.
struct RankBoard {
    static constexpr int kDayCount = 3;
    // 0 is today.
    static RankBoard OfDay(int daysAgo);

    // Empty for a day that had no board.
    std::vector<RankPlace> places;
    RankPlace player;
    bool isPast = false;
};

}  // namespace Pellix
