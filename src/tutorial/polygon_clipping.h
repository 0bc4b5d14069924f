#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/core/math.h"

namespace Pellix {

// A convex polygon, kept on the stack: clipped by a side, it gains a corner at most, so a rectangle clipped to the
// outline of a round hole (24 sides), then to a square and to the square moved, has 36 at most.
class Polygon {
public:
    // Its corners past the count are never read, so they are left as they come: a polygon is made, clipped and copied
    // many times a placement.
    Polygon() {}
    Polygon(const Polygon& other) : count(other.count) { std::copy_n(other.corners, count, corners); }
    Polygon& operator=(const Polygon& other) {
        count = other.count;
        std::copy_n(other.corners, count, corners);
        return *this;
    }

    void push_back(Engine::Vec2 corner) {
        if (count == kMost) throw std::length_error("a polygon of too many corners");
        corners[count++] = {corner.x, corner.y};
    }
    size_t size() const { return count; }
    Engine::Vec2 operator[](size_t i) const { return {corners[i].x, corners[i].y}; }
    void Move(Engine::Vec2 by) {
        for (size_t i = 0; i < count; ++i) corners[i].x += by.x, corners[i].y += by.y;
    }

private:
    static constexpr size_t kMost = 36;
    struct Corner {
        float x, y;
    };
    Corner corners[kMost];
    size_t count = 0;
};

// What of a convex polygon lies within the upright square of this half-side round the origin.
Polygon ClipToSquare(Polygon polygon, float halfSide);

// What of a convex polygon lies within a convex window, its corners running either way.
Polygon ClipToConvex(Polygon polygon, const Polygon& window);

float Area(const Polygon& polygon);

}  // namespace Pellix
