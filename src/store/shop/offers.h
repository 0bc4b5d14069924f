#pragma once

#include "engine/scene/game_object.h"
#include "engine/time/date_time.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

// What the shop's cells and pop-ups have in common.
namespace Offers {

void PlayClick();
// Clamped at zero: the page may stay open past the moment that it counts down to.
std::string Countdown(TimeSpan left);
void SayThanks();

// Fills the button's "text", or shows its spinner "circel" while the price is not known.
void ShowPrice(const Ref<Button>& button, const std::string& iapId);
// "x160".
std::string DiamondAmount(const std::string& iapId);

// The badge's text is for the caller to word, and is returned.
Ref<Text> ShowCashBox(const GameObject& item, int boxIndex);
// False when diamonds are short. The source is for the analytics.
bool BuyCashBox(int boxIndex, const std::string& source);

template <class T>
Ref<T> Part(const GameObject& item, std::string_view path) {
    return item.FindDescendant(path)->GetComponent<T>();
}

}  // namespace Offers

}  // namespace Pellix
