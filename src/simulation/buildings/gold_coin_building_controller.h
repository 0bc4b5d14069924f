#pragma once

#include "simulation/buildings/special_building.h"

namespace Pellix {

class PellixSpecialBuildingRewardPop;

// A building that fills with gold coins in real time, under a bubble from which they are collected.
class PellixGoldCoinBuildingController : public SpecialBuilding {
public:
    void OnSelected() override;
    void UpdateUI();
    void OnClaim();

    Ref<PellixSpecialBuildingRewardPop> pellixSpecialBuildingRewardPop;
    FIELDS(pellixSpecialBuildingRewardPop);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGoldCoinBuild(int builtId);

    float timer = 0, timerAuto = 0;
};

}  // namespace Pellix
