#pragma once

#include <string>

#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

// Why the element is not there for a tap yet: switched off; faded out or kept from taps, as an offer that waits its
// turn is; or carried by a list that still glides or coasts, which would take it from under the finger. Empty when it
// is there.
std::string WhyOutOfSight(const RectTransform& element);
// Why a tap on it would meet something else: what lies over all of it, or that it is off screen. Empty when a tap on
// some part of it that the hole takes reaches it, beneath the tutorial's own pictures, which pass such a tap on: a
// badge over its middle leaves the rest of it to tap.
std::string WhyCovered(RectTransform& element);

}  // namespace Pellix
