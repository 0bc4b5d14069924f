#pragma once

#include <array>
#include <cstddef>

#include "engine/core/math.h"

namespace Pellix {

// A convex polygon, kept on the stack: clipped by a side, it gains a corner at most, so a rectangle clipped to a square
// and then to the square moved has 12 at most.
class Polygon {
public:
    void push_back(Engine::Vec2 corner) { corners.at(count++) = corner; }
    size_t size() const { return count; }
    Engine::Vec2& operator[](size_t i) { return corners[i]; }
    Engine::Vec2 operator[](size_t i) const { return corners[i]; }
    Engine::Vec2* begin() { return corners.data(); }
    Engine::Vec2* end() { return corners.data() + count; }

private:
    std::array<Engine::Vec2, 12> corners;
    size_t count = 0;
};

// What of a convex polygon lies within the upright square of this half-side round the origin.
Polygon ClipToSquare(Polygon polygon, float halfSide);

float Area(const Polygon& polygon);

}  // namespace Pellix
