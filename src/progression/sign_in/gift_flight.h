#pragma once

#include "simulation/rewards/reward_manager.h"

namespace Pellix {

// Reports cash or diamonds under that source and flies them to the info bar. Other kinds are left alone.
void FlyGift(const RewardResult& gift, const std::string& cashSource, std::string_view diamondSource);

}  // namespace Pellix
