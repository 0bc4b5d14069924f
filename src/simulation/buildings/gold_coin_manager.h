#pragma once

#include <vector>

#include "framework/core/singleton.h"

namespace Pellix {

class PellixGoldCoinBuildingController;

// The rules by which gold-coin buildings fill, while playing and while away.
class PellixGoldCoinManager : public Singleton<PellixGoldCoinManager> {
public:
    using Buildings = std::vector<Ref<PellixGoldCoinBuildingController>>;

    static void ResetGoldCoinBuildingControllers(Buildings buildings);
    static void ClearGoldCoinBuildingControllers() { GoldCoinBuildingControllers.clear(); }
    // Credited as soon as the buildings are registered.
    static void SetLeaveTime(float seconds);
    static void AddGoldCoinOffline(float seconds);
    // Gives the coins added.
    static float AddGoldCoin(int id, float seconds);
    static int GetGoldCoinCapacityMax(int id, int level);
    // Seconds for one coin.
    static float GetGoldCoinTimeCost(int id, int level);

    Ref<PellixGoldCoinBuildingController> GetGoldCoinBuilding(int id) const;
    void FocusCameraTo(int id) const;
    // Looks at the first building that can still be upgraded.
    void OpenBuildingPage() const;

    // Empty in every cinema but the highest one reached.
    static inline Buildings GoldCoinBuildingControllers;

private:
    static void CreditLeaveTime();

    static inline float _tempLeaveTime = 0;
};

// Registers a cinema's gold-coin buildings, or hides them if it is not the highest one reached.
class PellixGoldCoinSceneManager : public Component {
    void OnCreate() override;

    PellixGoldCoinManager::Buildings goldCoinBuildingControllers;
    FIELDS(goldCoinBuildingControllers);
};

}  // namespace Pellix
