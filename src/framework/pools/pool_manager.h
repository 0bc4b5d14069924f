#pragma once

#include "framework/core/singleton.h"
#include "framework/pools/pool.h"

namespace PellixQuenby {

// Keeps the pools that go by name, and is the parent of copies that have no other.
class PoolManager : public Singleton<PoolManager> {
public:
    // The new pool, filled; none when the name is taken.
    std::shared_ptr<Pool> AddPool(PoolSettings settings);
    void DestroyPool(const std::shared_ptr<Pool>& pool);
    std::shared_ptr<Pool> GetPoolByName(std::string_view name) const;
    bool PoolExists(std::string_view name) const { return GetPoolByName(name) != nullptr; }
    bool IsAllPrefabsAssignedAtPool(int index) const;
    void RecalculateWeightsAtPool(int index) { poolsList.at(index)->RecalculateWeights(); }

    Ref<GameObject> SpawnObject(const Template& prefab, Ref<GameObject> parent = {});
    Ref<GameObject> ContainerOr(Ref<GameObject> container) const { return container ? container : &Object(); }
    int SpawnedObjectsAmount() const { return spawnedObjectAmount; }

private:
    std::vector<std::shared_ptr<Pool>> poolsList;
    int spawnedObjectAmount = 0;
};

}  // namespace PellixQuenby
