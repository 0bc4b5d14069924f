/*
 * Hands out reusable copies of templates. A request picks a template, by weight if there are
 * several, looks for a free copy in its stock, grows the stock if none is free and growth is
 * allowed, then places the copy. A component on each copy keeps the stock's idle set current as
 * the copy is switched on and off.
 */
#include "framework/pools/pool.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/pools/pool_manager.h"

namespace PellixQuenby {
namespace {

constexpr int kAllWeight = 100;

// Keeps its pool's list of idle copies up to date.
class PoolMember : public Component {
public:
    void Join(std::shared_ptr<std::set<int>> idleCopies, int place) {
        idle = std::move(idleCopies);
        index = place;
        // The copy is already inactive when it joins, so its first entry is made by hand.
        OnDisable();
    }

private:
    void OnEnable() override { idle->erase(index); }
    void OnDisable() override { idle->insert(index); }

    std::shared_ptr<std::set<int>> idle;
    int index = 0;
};

void SetupPooledObject(GameObject& copy, const PooledObjectSettings& setup) {
    // The parent comes first, since local values are relative to it, and activation last, so that
    // the copy wakes up in place. A value that is not given is left as it was.
    if (setup.Parrent) copy.SetParent(setup.Parrent);
    if (setup.Position) copy.SetPosition(*setup.Position);
    if (setup.LocalPosition) copy.SetLocalPosition(*setup.LocalPosition);
    if (setup.EulerRotation) copy.SetEulerAngles(*setup.EulerRotation);
    if (setup.LocalScale) copy.SetLocalScale(*setup.LocalScale);
    copy.SetActive(setup.Activate);
}

}  // namespace

Pool::Pool(Template prefab, Ref<GameObject> container, int size)
    : Pool({.name = prefab.Name(), .singlePoolPrefab = prefab, .size = size, .objectsContainer = container}) {}

void Pool::Initialize() {
    stocks.clear();
    if (IsMulti())
        for (const MultiPoolPrefab& each : settings.multiPoolPrefabsList) stocks.push_back({each.prefab});
    else
        stocks.push_back({settings.singlePoolPrefab});

    for (int index = 0; index < Count(stocks); ++index) {
        if (!stocks[index].prefab) {
            Log::Error(fmt::format("[PoolManager] There's {} attached prefab at pool: \"{}\"", IsMulti() ? "not" : "no",
                                   Name()));
            continue;
        }
        for (int made = 0; made < settings.size; ++made) AddCopy(index, " ");
        // One usable template is enough. With none, the pool stays unfilled, and each request
        // tries again and gets nothing.
        inited = true;
    }
}

Ref<GameObject> Pool::GetPooledObject(const PooledObjectSettings& setup) {
    if (!inited) Initialize();
    if (!inited) return {};
    const int index = IsMulti() ? DrawStock() : 0;
    Ref<GameObject> copy = FindFree(stocks[index], setup.UseActiveOnHierarchy);
    if (!copy && settings.autoSizeIncrement && stocks[index].prefab) copy = AddCopy(index, " e");
    if (copy) SetupPooledObject(*copy, setup);
    return copy;
}

// Adds up the weights until they reach the draw: with 20, 30 and 50, a draw of 45 passes 20 and
// stops at 50, the second template. If the sum never reaches the draw, the first template is used.
int Pool::DrawStock() const {
    const int draw = Random::Range(1, kAllWeight + 1);
    int sum = 0;
    for (int index = 0; index < Count(stocks); ++index) {
        sum += settings.multiPoolPrefabsList[index].weight;
        if (sum >= draw) return index;
    }
    Log::Error(
        fmt::format("[Pool Manager] Random value({}) is out of weights sum range at pool: \"{}\"", draw, Name()));
    return 0;
}

Ref<GameObject> Pool::FindFree(const Stock& stock, bool useActiveOnHierarchy) const {
    // The set is ordered, so the lowest place wins. It is only a shortlist: a listed copy may have
    // been destroyed, or be active itself under an inactive ancestor.
    for (const int index : *stock.idle) {
        const Ref<GameObject>& copy = stock.copies[index];
        if (copy && !(useActiveOnHierarchy ? copy->IsActiveInHierarchy() : copy->IsActiveSelf())) return copy;
    }
    return {};
}

Ref<GameObject> Pool::AddCopy(int stockIndex, std::string_view nameAddition) {
    Stock& stock = stocks[stockIndex];
    const Ref<PoolManager> manager = PoolManager::Instance();
    const Ref<GameObject> copy = manager->SpawnObject(stock.prefab, settings.objectsContainer);
    copy->SetName(fmt::format("{}(Clone){}{}", copy->Name(), nameAddition, manager->SpawnedObjectsAmount()));
    copy->SetActive(false);
    // Joins before it is added, so that the count is the place it is about to take.
    copy->AddComponent<PoolMember>()->Join(stock.idle, Count(stock.copies));
    stock.copies.push_back(copy);
    if (IsMulti())
        InitGenericMultiObject(stockIndex, *copy);
    else
        InitGenericSingleObject(*copy);
    return copy;
}

void Pool::ReturnToPoolEverything(bool resetParent) {
    for (const Stock& stock : stocks) {
        // Goes over a duplicate of the list, as deactivating a copy can run code that asks this
        // pool for another and so grows the list.
        for (const Ref<GameObject>& copy : std::vector(stock.copies)) {
            if (!copy) continue;
            if (resetParent) copy->SetParent(PoolManager::Instance()->ContainerOr(settings.objectsContainer));
            copy->SetActive(false);
        }
    }
}

void Pool::Clear() {
    for (Stock& stock : stocks) {
        for (const Ref<GameObject>& copy : stock.copies)
            if (copy) copy->Destroy();
        // Starts a new idle set too. Late reports from the destroyed copies go to the old set,
        // which they share, and cannot name places that no longer exist.
        stock = {stock.prefab};
    }
    OnPoolCleared();
}

void Pool::RecalculateWeights() {
    int remaining = kAllWeight, unlocked = 0;
    for (const MultiPoolPrefab& each : settings.multiPoolPrefabsList) {
        if (each.isWeightLocked)
            remaining -= each.weight;
        else
            ++unlocked;
    }
    if (unlocked == 0) return;
    // The remainder goes out one by one: 100 among three gives 34, 33 and 33.
    int extra = remaining % unlocked;
    for (MultiPoolPrefab& each : settings.multiPoolPrefabsList)
        if (!each.isWeightLocked) each.weight = remaining / unlocked + (extra-- > 0 ? 1 : 0);
}

bool Pool::IsAllPrefabsAssigned() const {
    if (!IsMulti()) return static_cast<bool>(settings.singlePoolPrefab);
    return !MultiPrefabs().empty() && std::ranges::all_of(MultiPrefabs(), [](const MultiPoolPrefab& each) {
        return static_cast<bool>(each.prefab);
    });
}

}  // namespace PellixQuenby
