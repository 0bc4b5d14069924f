#include "ui/management/special_buildings/special_building_reward_pop.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#12): everything in this file.
REGISTER_COMPONENT(PellixSpecialBuildingRewardPop);

void PellixSpecialBuildingRewardPop::SetReward(CommonRewardType /*type*/, Callback<> /*onClaimed*/) {}

void PellixSpecialBuildingRewardPop::SetValue(int /*value*/, float /*progress*/, float /*progressTime*/) {}

void PellixSpecialBuildingRewardPop::ShowPaneBuilded(bool /*isBuilded*/) {}

void PellixSpecialBuildingRewardPop::ColletGoldCoin() {}

}  // namespace Pellix
