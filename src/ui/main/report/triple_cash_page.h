#pragma once

#include "data/config/enums.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// TODO(#9): the whole page.
class PellixTripleCashPage : public PellixUIBasePage {
public:
    void SetTaskRewardValue(int /*value*/, TaskRewardType /*rewardType*/) {}
    void SetSeasonPassRewardValue(int /*value*/, CommonRewardType /*rewardType*/) {}
    static bool CanTriple(CommonRewardType /*rewardType*/) { return false; }
    bool isFromTaskPage = false;
};

}  // namespace Pellix
