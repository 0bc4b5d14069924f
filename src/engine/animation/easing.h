#pragma once

#include "engine/core/named_enum.h"

namespace Engine {

// How a tween or a keyframe gets from 0 to 1. Unset leaves the choice to the default, OutQuad.
NAMED_ENUM(Easing, Unset, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InBack, OutBack, OutElastic, OutBounce);

float Eased(Easing easing, float t);

}  // namespace Engine
