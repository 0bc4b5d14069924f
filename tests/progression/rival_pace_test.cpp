/*
 * Reads the pace off a small table at five ranks, from the table's first rank to one behind the
 * player.
 */
#include "progression/ranking/rival_pace.h"

#include <gtest/gtest.h>

using namespace Pellix;

TEST(RivalPace, FollowsTheTableAndTapersOffAroundThePlayer) {
    // Out of order, as a table may be.
    const RankData rows[] = {{{}, 1, 5, 40, 0.2f}, {{}, 2, 1, 120, 0.6f}};
    constexpr int kPlayerRank = 15, kMaxRank = 25;
    // Rank 2 lies a quarter of the way from 1 to 5, so 120 becomes 100 and 0.6 becomes 0.5; the
    // lead is 100 * (1 - 0.5) = 50.
    const struct {
        int rank;
        float increase, lead;
    } cases[] = {{1, 0.6f, 48}, {2, 0.5f, 50}, {5, 0.2f, 32}, {10, 0.11f, 17.8f}, {20, 0.01f, -9.9f}};
    for (const auto& [rank, increase, lead] : cases) {
        const RivalPace pace = RivalPace::At(rows, rank, kPlayerRank, kMaxRank);
        EXPECT_NEAR(pace.increase, increase, 1e-5) << "rank " << rank;
        EXPECT_NEAR(pace.lead, lead, 1e-3) << "rank " << rank;
    }
}
