/*
 * A plain value of four bounds whose operations return new rectangles and leave the original
 * unchanged.
 */
#pragma once

#include <algorithm>
#include <compare>

#include "engine/core/math.h"

namespace Engine {

// A rectangle on the ground, along the world's axes.
struct Footprint {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;

    static Footprint Around(Vec3 centre, Vec2 size);

    // A negative margin shrinks it.
    Footprint Grown(float margin) const { return {minX - margin, minZ - margin, maxX + margin, maxZ + margin}; }
    Footprint Joined(const Footprint& other) const;
    bool Contains(Vec3 point) const;
    bool Overlaps(const Footprint& other) const;
    bool Crosses(Vec3 from, Vec3 to) const;

    // Compares the fields in the order of their declaration, so reordering them would change how
    // footprints sort.
    auto operator<=>(const Footprint&) const = default;
};

}  // namespace Engine
