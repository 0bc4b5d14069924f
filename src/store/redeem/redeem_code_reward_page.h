#pragma once

#include "framework/ui/ui_base_page.h"
#include "store/purchases/cd_key_json.h"

namespace Pellix {

// Lists what a redeem code has granted.
// TODO(#11): the whole page.
class PellixRedeemCodeRewardPage : public PellixUIBasePage {
public:
    void SetReward(const CdKeyContentJsonInfo& /*content*/) {}
};

}  // namespace Pellix
