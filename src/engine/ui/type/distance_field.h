#pragma once

#include "engine/ui/sprites/bitmap.h"

namespace Engine {

// Turns coverage into distance from the edge, both in alpha: 0.5 on the edge, 0 and 1 `spread` pixels out and in.
Bitmap ToDistanceField(const Bitmap& coverage, float spread);

}  // namespace Engine
