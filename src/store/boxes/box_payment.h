#pragma once

#include "data/settings/store_config.h"

namespace Pellix {

// The ways to pay for a movie box. Boxes go by their position in the store's settings.
namespace BoxPayment {

constexpr int kNormalBox = 0, kClassicsBox = 3;

const PellixStoreConfig::GachaBox& Box(int index);
int KeysFor(int index);

// Each takes nothing, and is false, when the player is short.
bool WithKey(int index);
bool WithDiamonds(int index);
bool WithGoldCoins(int index);
// One of the free boxes, which starts the wait for the next.
bool WithFreeBox();

}  // namespace BoxPayment

}  // namespace Pellix
