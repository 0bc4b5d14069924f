#pragma once

#include <list>

#include "framework/core/singleton.h"
#include "framework/pools/pool.h"

namespace Pellix {

// Pools the effects that play while a customer uses a facility. The caller returns one by switching it off.
class PellixFacilityEffectManager : public Singleton<PellixFacilityEffectManager> {
public:
    Ref<GameObject> Show(const Template& effect, Vec3 position, Vec3 forward);

private:
    Pool& PoolOf(const Template& effect);

    std::list<std::pair<Template, Pool>> effectPools;
};

}  // namespace Pellix
