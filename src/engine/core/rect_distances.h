#pragma once

#include "engine/core/math.h"

namespace Engine {

// How far a point lies from the nearest point of a rectangle; 0 within it.
inline float DistanceToNearestPoint(const Rect& rect, Vec2 from) {
    return glm::length(glm::clamp(from, rect.min, rect.max) - from);
}

// How far a point lies from the corner of a rectangle that is farthest from it.
inline float DistanceToFarthestCorner(const Rect& rect, Vec2 from) {
    return glm::length(glm::max(glm::abs(rect.min - from), glm::abs(rect.max - from)));
}

}  // namespace Engine
