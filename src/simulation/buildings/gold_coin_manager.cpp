/*
 * Computes how gold-coin buildings fill and keeps the list of those in the loaded scene. The scene
 * component hands over its buildings when it is created, and the time spent away is reported
 * separately. Either may come first, so both paths end in CreditLeaveTime, which waits until it
 * has both. Playing and being away share AddGoldCoin, and so the same capacity and speed.
 */
#include "simulation/buildings/gold_coin_manager.h"

#include "engine/scene/registry.h"
#include "simulation/buildings/gold_coin_building_controller.h"
#include "simulation/game/current.h"

namespace Pellix {

REGISTER_COMPONENT(PellixGoldCoinSceneManager);

namespace {

// Levels index the rows directly, so six rows make 5 the top level.
int TopLevel(int id) { return Count(TableManager::TbGoldCoinBuilding().GetById(id).BuildingInfo) - 1; }

const GoldCoinBuildingInfo& LevelRow(int id, int level) {
    // A level outside the table reads the nearest row, which lets callers ask about the level
    // after the top one.
    return TableManager::TbGoldCoinBuilding().GetById(id).BuildingInfo.at(std::clamp(level, 0, TopLevel(id)));
}

bool IsInHighestCinema() { return SaveRecord().currentGameLevelID == SaveRecord().maxUnlockedGameLevelID; }

}  // namespace

void PellixGoldCoinManager::ResetGoldCoinBuildingControllers(Buildings buildings) {
    GoldCoinBuildingControllers = std::move(buildings);
    CreditLeaveTime();
}

void PellixGoldCoinManager::SetLeaveTime(float seconds) {
    _tempLeaveTime = seconds;
    CreditLeaveTime();
}

void PellixGoldCoinManager::CreditLeaveTime() {
    // Taking the time out sets it to 0, so it is credited once however often this runs. If the
    // condition fails, it stays pending for a later call.
    if (!GoldCoinBuildingControllers.empty() && IsInHighestCinema())
        AddGoldCoinOffline(std::exchange(_tempLeaveTime, 0));
}

void PellixGoldCoinManager::AddGoldCoinOffline(float seconds) {
    if (seconds <= 0) return;
    for (const auto& building : GoldCoinBuildingControllers) AddGoldCoin(building->id, seconds);
}

float PellixGoldCoinManager::AddGoldCoin(int id, float seconds) {
    GoldCoinBuildingRecordData& record = SaveRecord().GetGoldCoinBuildingRecordData(id);
    // Level 0 means not built yet, and such a building earns nothing.
    if (record.level <= 0) return 0;
    const auto capacity = static_cast<float>(GetGoldCoinCapacityMax(id, record.level));
    const float before = record.goldCoin;
    // The check keeps a building that already holds more than its capacity from being cut down by
    // the min. Otherwise 10 seconds at 4 seconds a coin add 2.5 coins, up to the capacity.
    if (before < capacity)
        record.goldCoin = std::min(capacity, before + seconds / GetGoldCoinTimeCost(id, record.level));
    return record.goldCoin - before;
}

int PellixGoldCoinManager::GetGoldCoinCapacityMax(int id, int level) {
    // The bonus is a fraction on top of the table value: 0.5 turns 100 into 150.
    return RoundToInt((SaveRecord().goldCoinCapacityAdd + 1) *
                      static_cast<float>(LevelRow(id, level).GoldCoinCapacity));
}

float PellixGoldCoinManager::GetGoldCoinTimeCost(int id, int level) {
    // The bonus raises speed, so it divides the time: 6 seconds a coin with 0.5 become 4.
    return LevelRow(id, level).GoldCoinTimeCost / (SaveRecord().goldCoinProfitAdd + 1);
}

Ref<PellixGoldCoinBuildingController> PellixGoldCoinManager::GetGoldCoinBuilding(int id) const {
    if (!PellixGameLevelManager::isLevelLoaded) return {};
    for (const auto& building : GoldCoinBuildingControllers)
        if (building->id == id) return building;
    return {};
}

void PellixGoldCoinManager::FocusCameraTo(int id) const {
    if (const auto building = GetGoldCoinBuilding(id)) building->FocusCamera();
}

void PellixGoldCoinManager::OpenBuildingPage() const {
    const Buildings& buildings = GoldCoinBuildingControllers;
    if (buildings.empty()) return;
    // Registration order decides which building comes first. When all are at their top level, the
    // camera goes to the last one.
    const auto upgradable = std::ranges::find_if(buildings, [](const auto& building) {
        return SaveRecord().GetGoldCoinBuildingRecordData(building->id).level < TopLevel(building->id);
    });
    FocusCameraTo((upgradable == buildings.end() ? buildings.back() : *upgradable)->id);
}

void PellixGoldCoinSceneManager::OnCreate() {
    if (IsInHighestCinema())
        PellixGoldCoinManager::ResetGoldCoinBuildingControllers(goldCoinBuildingControllers);
    else
        SetActive(false);
}

}  // namespace Pellix
