/*
 * Hands out effects from one pool for each template, turned to face the given direction.
 */
#include "presentation/effects/facility_effect_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {

REGISTER_COMPONENT(PellixFacilityEffectManager);

Pool& PellixFacilityEffectManager::PoolOf(const Template& effect) {
    // The search needs only equality of templates, and a list keeps the returned pool references
    // valid as it grows.
    for (auto& [known, pool] : effectPools)
        if (known == effect) return pool;
    return effectPools.emplace_back(effect, Pool(effect, &Object())).second;
}

Ref<GameObject> PellixFacilityEffectManager::Show(const Template& effect, Vec3 position, Vec3 forward) {
    const Ref<GameObject> shown = PoolOf(effect).GetPooledObject({.Position = position});
    shown->SetForward(forward);
    return shown;
}

}  // namespace Pellix
