/*
 * Lends out district markers from one pool for each hint type, made when that type is first shown.
 */
#include "presentation/effects/district_hint_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {
namespace {

const Vec3 kNoMovieScale{0.74f, 0.8f, 0.75f};

}  // namespace

REGISTER_COMPONENT(PellixDistrictHintManager);

Ref<GameObject> PellixDistrictHintManager::ShowHint(PellixHintType type, Vec3 position, Vec3 angle) {
    // Indexed by the enum's value, so the order must be that of PellixHintType.
    const std::array templates{&_PowerLowHintTemplate, &_NoMovieHintTemplate, &_UpHintTemplate};
    // try_emplace builds a pool only for a type not yet in the map.
    Pool& pool = pools.try_emplace(type, *templates.at(ToInt(type)), &Object()).first->second;
    const Ref<GameObject> marker = pool.GetPooledObject({.Position = position, .EulerRotation = angle});
    if (type == PellixHintType::NoMovie) marker->SetLocalScale(kNoMovieScale);
    return marker;
}

void PellixDistrictHintManager::HideHint(Ref<GameObject> marker) const {
    if (marker) marker->SetActive(false);
}

void PellixDistrictHintManager::ReclaimAll() {
    for (auto& [type, pool] : pools) pool.ReturnToPoolEverything();
}

}  // namespace Pellix
