/*
 * Sets how fast a rival grows and how far ahead it starts, from the table row of its rank, a blend
 * of the nearest rows, or fixed values below the player.
 */
#include "progression/ranking/rival_pace.h"

#include <algorithm>

namespace Pellix {
namespace {

constexpr float kIncreaseAtPlayer = 0.02f, kIncreaseBelowPlayer = 0.01f, kLeadOfLast = -20;

float Ratio(int part, int whole) { return static_cast<float>(part) / static_cast<float>(std::max(whole, 1)); }

// The faster a rival grows, the less of a start it needs.
RivalPace Pace(float increase, float chaseMinutes) { return {increase, chaseMinutes * (1 - increase)}; }

RivalPace Between(const RankData& a, const RankData& b, int rank) {
    // Weights by distance: rank 2 between rows 1 and 5 takes 3/4 of the first and 1/4 of the
    // second.
    const float ofA = Ratio(b.Rank - rank, b.Rank - a.Rank), ofB = Ratio(rank - a.Rank, b.Rank - a.Rank);
    return Pace(a.IncreaseProfitParameter * ofA + b.IncreaseProfitParameter * ofB, a.ChaseMin * ofA + b.ChaseMin * ofB);
}

}  // namespace

RivalPace RivalPace::At(std::span<const RankData> rows, int rank, int playerRank, int maxRank) {
    const RankData *before = nullptr, *after = nullptr;
    for (const RankData& row : rows) {
        if (row.Rank == rank) return Pace(row.IncreaseProfitParameter, row.ChaseMin);
        if (row.Rank < rank && (!before || row.Rank > before->Rank)) before = &row;
        if (row.Rank > rank && (!after || row.Rank < after->Rank)) after = &row;
    }
    if (after) return before ? Between(*before, *after, rank) : Pace(after->IncreaseProfitParameter, after->ChaseMin);
    // Past the last row but above the player, a made-up row at the player's rank with no chase
    // minutes ends the blend.
    if (before && rank < playerRank) return Between(*before, {{}, 0, playerRank, 0, kIncreaseAtPlayer}, rank);
    // For a player at 50 of 100, rank 75 gets -20 * 0.5 * 0.99, a lead of -9.9 minutes.
    return Pace(kIncreaseBelowPlayer, kLeadOfLast * Ratio(rank - playerRank, maxRank - playerRank));
}

}  // namespace Pellix
