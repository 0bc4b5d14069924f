/*
 * Pays out, values, labels and celebrates prizes by kind. Cash is the special case: its count is
 * converted through Worth, which both Grant and Label use, while the other kinds take the count as
 * it stands. Celebrate is presentation alone and credits nothing, so a caller has to grant the
 * prize separately.
 */
#include "progression/prizes.h"

#include "framework/ui/ui_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/current.h"
#include "ui/main/fly/fly_item_manager.h"
#include "ui/main/tips/tips_pop_manager.h"

namespace Pellix::Prizes {

using enum RankRewardType;

// A kind outside these cases grants nothing, so a new kind needs its own case here and in
// Celebrate.
void Grant(RankRewardType type, int count) {
    switch (type) {
        case Cash: return CinemaRecord().AddCash(Worth(type, count), false);
        case Diamond: return SaveRecord().AddDiamond(count);
        case KeyCommon: return SaveRecord().AddKeyCount(KeyType::Normal, count);
        case KeyRare: return SaveRecord().AddKeyCount(KeyType::Rare, count);
        case KeySuperRare: return SaveRecord().AddKeyCount(KeyType::SuperRare, count);
        case GoldCoin: return SaveRecord().AddGoldCoin(count);
    }
}

// The rate is read at the moment of the call, so a cash label and a later grant can differ if
// income changes in between. A count of 30 diamonds is simply 30.
int Worth(RankRewardType type, int count) {
    return type == Cash ? PellixDistrictsManager::Current->GetTotalProfitByRealTime(static_cast<float>(count)) : count;
}

std::string Label(RankRewardType type, int count) {
    return type == Cash ? PellixUIManager::GetMoneyStr(Worth(type, count)) : std::to_string(count);
}

// Currencies fly to the counter passed for their kind, without the count. Keys have no counter
// among the parameters, so they are announced with their count instead.
void Celebrate(RankRewardType type, int count, Vec3 cashCounter, Vec3 diamondCounter, Vec3 goldCounter) {
    const auto flights = PellixFlyItemManager::Instance();
    const auto tips = PellixTipsPopManager::Instance();
    switch (type) {
        case Cash: return flights->FlyParticleFromWorldPos(FlyItemType::ParticleCash, cashCounter);
        case Diamond: return flights->FlyParticleFromWorldPos(FlyItemType::ParticleDiamond, diamondCounter);
        case GoldCoin: return flights->FlyParticleFromWorldPos(FlyItemType::ParticleGoldCoin, goldCounter);
        case KeyCommon: return tips->PopReward(CommonRewardType::KeyNormal, count);
        case KeyRare: return tips->PopReward(CommonRewardType::KeyRare, count);
        case KeySuperRare: return tips->PopReward(CommonRewardType::KeySuperRare, count);
    }
}

}  // namespace Pellix::Prizes
