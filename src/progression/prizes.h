#pragma once

#include "data/config/enums.h"
#include "data/save/record_enums.h"
#include "engine/core/math.h"
#include "framework/namespaces.h"

// The currencies and keys that the ranking and the event's shop both hand out.
namespace Pellix::Prizes {

// The shop numbers its kinds as the ranking does, and adds movies.
constexpr RankRewardType KindOf(ActivityShopRewardType type) { return static_cast<RankRewardType>(type); }
static_assert(KindOf(ActivityShopRewardType::GoldCoin) == RankRewardType::GoldCoin);

// Cash counts in minutes of income, and stops at the office's cap.
void Grant(RankRewardType type, int count);
// What a claim of so many gives: cash counts in minutes of income.
int Worth(RankRewardType type, int count);
// "25", or for cash what its minutes are worth now, in the money form.
std::string Label(RankRewardType type, int count);
// Flies a currency to its counter, or announces a key.
void Celebrate(RankRewardType type, int count, Vec3 cashCounter, Vec3 diamondCounter, Vec3 goldCounter);

}  // namespace Pellix::Prizes
