#include "store/redeem/redeem_code_reward_page.h"

#include "engine/scene/registry.h"

namespace Pellix {

REGISTER_COMPONENT(PellixRedeemCodeRewardPage);

}  // namespace Pellix
