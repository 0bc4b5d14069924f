#pragma once

#include "data/config/enums.h"
#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixGoldCoinBuildingController;

// The bubble over a gold-coin building from which its coins are claimed.
class PellixSpecialBuildingRewardPop : public Component {
public:
    void SetReward(CommonRewardType type, Callback<> onClaimed);
    void SetValue(int value, float progress, float progressTime);
    void ShowPaneBuilded(bool isBuilded);
    void ColletGoldCoin();

    Ref<PellixGoldCoinBuildingController> pellixGoldCoinBuildingController;
};

}  // namespace Pellix
