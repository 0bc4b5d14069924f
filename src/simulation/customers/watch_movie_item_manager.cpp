/*
 * Lends pooled items by type and takes them back by hiding them under the manager.
 */
#include "simulation/customers/watch_movie_item_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {

REGISTER_COMPONENT(PellixWatchMovieItemManager);

// The pool of a type is made at the first request for it; later requests find it in place.
Ref<GameObject> PellixWatchMovieItemManager::GetItem(WatchMovieItemType type) {
    return pools.try_emplace(type, PrefabOf(type), &Object()).first->second.GetPooledObject();
}

void PellixWatchMovieItemManager::HideItem(GameObject& item) {
    item.SetActive(false);
    item.SetParent(&Object(), Keep::Local);
}

// Whatever is neither cola nor popcorn gets the glasses.
const Template& PellixWatchMovieItemManager::PrefabOf(WatchMovieItemType type) const {
    if (type == WatchMovieItemType::Cola) return _ColaPrefab;
    return type == WatchMovieItemType::PopCorn ? _PopCornPrefab : _GlassPrefab;
}

}  // namespace Pellix
