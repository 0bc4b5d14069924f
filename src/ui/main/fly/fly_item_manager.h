#pragma once

#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

NAMED_ENUM(FlyItemType, Star, Cash, Diamond, KeyNormal, KeyRare, KeySuperRare, CashShop, DiamondShop, DiamondFund,
           ParticleGift, ParticleDiamond, ParticleCash, ParticleGoldCoin, ParticleDiamondPop, Exp);

// Flies rewards to their counters.
class PellixFlyItemManager : public Singleton<PellixFlyItemManager> {
public:
    void Init();
    void FlyFromScreenPoint(FlyItemType type, Vec2 screenPoint, int count, Callback<> onFlyDone = {});
};

}  // namespace Pellix
