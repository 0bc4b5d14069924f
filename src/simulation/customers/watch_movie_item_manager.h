#pragma once

#include <map>

#include "engine/scene/template.h"
#include "framework/core/singleton.h"
#include "framework/pools/pool.h"

namespace Pellix {

NAMED_ENUM(WatchMovieItemType, Cola, PopCorn, Glass);

// Lends out the drinks, popcorn and 3D glasses that an audience carries.
class PellixWatchMovieItemManager : public Singleton<PellixWatchMovieItemManager> {
public:
    Ref<GameObject> GetItem(WatchMovieItemType type);
    void HideItem(GameObject& item);

    // The chance that a customer takes food into a show.
    float ShowItemRatio = 0.5f;

private:
    const Template& PrefabOf(WatchMovieItemType type) const;

    std::map<WatchMovieItemType, Pool> pools;

    Template _ColaPrefab, _PopCornPrefab, _GlassPrefab;
    FIELDS(ShowItemRatio, _ColaPrefab, _PopCornPrefab, _GlassPrefab);
};

}  // namespace Pellix
