#pragma once

#include <string>

// Puts what was bought or redeemed into the save record. None of these saves.
namespace Pellix::Goods {

void GrantProduct(const std::string& iapId);
// One entry of a redeem code, such as "diamond"; an unknown name grants nothing.
void GrantRedeemed(const std::string& name, int amount);

}  // namespace Pellix::Goods
