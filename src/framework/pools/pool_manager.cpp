/*
 * Keeps a list of pools with unique names, and creates the copies for pools, listed or not,
 * counting them as it goes; the count ends up in the copies' names.
 */
#include "framework/pools/pool_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace PellixQuenby {

std::shared_ptr<Pool> PoolManager::AddPool(PoolSettings settings) {
    if (PoolExists(settings.name)) {
        Log::Error(fmt::format("[Pool manager] Adding a new pool failed. Name \"{}\" already exists.", settings.name));
        return nullptr;
    }
    const std::shared_ptr<Pool> pool = poolsList.emplace_back(std::make_shared<Pool>(std::move(settings)));
    // Filled at once, unlike a pool made directly, which waits for its first request.
    pool->Initialize();
    return pool;
}

void PoolManager::DestroyPool(const std::shared_ptr<Pool>& pool) {
    // Erasing alone would leave the copies in the scene, since a pool does not destroy them when
    // it goes.
    pool->Clear();
    std::erase(poolsList, pool);
}

std::shared_ptr<Pool> PoolManager::GetPoolByName(std::string_view name) const {
    const auto found = std::ranges::find(poolsList, name, &Pool::Name);
    return found == poolsList.end() ? nullptr : *found;
}

bool PoolManager::IsAllPrefabsAssignedAtPool(int index) const {
    return index >= Count(poolsList) || poolsList.at(index)->IsAllPrefabsAssigned();
}

Ref<GameObject> PoolManager::SpawnObject(const Template& prefab, Ref<GameObject> parent) {
    ++spawnedObjectAmount;
    return prefab.Instantiate(ContainerOr(std::move(parent)));
}

}  // namespace PellixQuenby
