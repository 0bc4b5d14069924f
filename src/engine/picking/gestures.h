#pragma once

#include "engine/core/math.h"

namespace Engine {

// What the fingers are doing to the world in this frame. Those that began over the UI have no part in it.
struct Gesture {
    static Gesture Current();

    // One or two fingers drag the world, or one is held on the UI, which then moves nothing.
    bool isPressed = false;
    Vec2 center, previousCenter;
    // The distance between two fingers a frame ago, over what it is now.
    float pinchRatio = 1;
};

}  // namespace Engine
