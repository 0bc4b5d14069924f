#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

enum class PoolType { Single, Multi };

struct MultiPoolPrefab {
    Template prefab;
    // Its share of the draws, in percent.
    int weight = 0;
    bool isWeightLocked = false;
};

struct PoolSettings {
    std::string name;
    PoolType type = PoolType::Single;
    Template singlePoolPrefab;
    std::vector<MultiPoolPrefab> multiPoolPrefabsList;
    // Copies of each template to start with.
    int size = 1;
    bool autoSizeIncrement = true;
    // The copies' parent; without one, the pool manager's object.
    Ref<GameObject> objectsContainer;
};

// What to do to a copy as it is handed out.
struct PooledObjectSettings {
    bool Activate = true;
    // Counts a copy as free when only an ancestor is inactive, too.
    bool UseActiveOnHierarchy = false;
    std::optional<Vec3> Position, LocalPosition, EulerRotation, LocalScale;
    Ref<GameObject> Parrent;
};

// Ready-made copies of a template, or of several drawn by weight. A copy is free while it is inactive, so its user
// returns it by deactivating it. The pool is filled by the first request.
class Pool {
public:
    explicit Pool(PoolSettings settings) : settings(std::move(settings)) {}
    // The usual kind: one template, growing on demand.
    explicit Pool(Template prefab, Ref<GameObject> container = {}, int size = 1);
    virtual ~Pool() = default;

    const std::string& Name() const { return settings.name; }
    void Initialize();
    // The first free copy; none when all are in use and the pool may not grow.
    Ref<GameObject> GetPooledObject(const PooledObjectSettings& setup);
    Ref<GameObject> GetPooledObject(bool activateObject = true) {
        return GetPooledObject({.Activate = activateObject});
    }
    template <class T>
    Ref<T> Get(bool activateObject = true) {
        return GetPooledObject(activateObject)->GetComponent<T>();
    }
    void ReturnToPoolEverything(bool resetParent = false);
    // Destroys the copies. The pool is not filled again: from now on it only grows.
    void Clear();

    // Shares what the locked templates leave of 100 percent among the others.
    void RecalculateWeights();
    bool IsAllPrefabsAssigned() const;
    const std::vector<MultiPoolPrefab>& MultiPrefabs() const { return settings.multiPoolPrefabsList; }

protected:
    virtual void InitGenericSingleObject(GameObject& /*copy*/) {}
    virtual void InitGenericMultiObject(int /*poolIndex*/, GameObject& /*copy*/) {}
    virtual void OnPoolCleared() {}

private:
    // The copies of one template. `idle` lists those not known to be in use, which spares a search of a whole crowd.
    struct Stock {
        Template prefab;
        std::vector<Ref<GameObject>> copies;
        std::shared_ptr<std::set<int>> idle = std::make_shared<std::set<int>>();
    };

    bool IsMulti() const { return settings.type == PoolType::Multi; }
    int DrawStock() const;
    Ref<GameObject> FindFree(const Stock& stock, bool useActiveOnHierarchy) const;
    Ref<GameObject> AddCopy(int stockIndex, std::string_view nameAddition);

    PoolSettings settings;
    bool inited = false;
    std::vector<Stock> stocks;
};

}  // namespace PellixQuenby
