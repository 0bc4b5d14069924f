/*
 * Answers questions about rectangles on the ground by x and z alone, ignoring height. Contains and
 * Overlaps leave out the edges, so rectangles that merely touch do not overlap.
 */
#include "engine/navigation/footprint.h"

#include <cmath>

namespace Engine {

Footprint Footprint::Around(Vec3 centre, Vec2 size) {
    // The absolute value keeps each minimum at or below its maximum when a size is negative.
    const float x = std::abs(size.x) / 2, z = std::abs(size.y) / 2;
    return {centre.x - x, centre.z - z, centre.x + x, centre.z + z};
}

Footprint Footprint::Joined(const Footprint& other) const {
    return {std::min(minX, other.minX), std::min(minZ, other.minZ), std::max(maxX, other.maxX),
            std::max(maxZ, other.maxZ)};
}

bool Footprint::Contains(Vec3 point) const {
    return point.x > minX && point.x < maxX && point.z > minZ && point.z < maxZ;
}

bool Footprint::Overlaps(const Footprint& other) const {
    return minX < other.maxX && other.minX < maxX && minZ < other.maxZ && other.minZ < maxZ;
}

// A segment and a rectangle meet unless one of the axes or the segment's normal separates them.
bool Footprint::Crosses(Vec3 from, Vec3 to) const {
    if (!Overlaps({std::min(from.x, to.x), std::min(from.z, to.z), std::max(from.x, to.x), std::max(from.z, to.z)}))
        return false;
    const float normalX = to.z - from.z, normalZ = from.x - to.x;
    // Both sides are doubled, which saves halving. For the square from 0 to 2, the segment (0, 5)
    // to (5, 0) gives 30 against 20 and misses.
    const float offset = normalX * (minX + maxX - 2 * from.x) + normalZ * (minZ + maxZ - 2 * from.z);
    return std::abs(offset) <= std::abs(normalX) * (maxX - minX) + std::abs(normalZ) * (maxZ - minZ);
}

}  // namespace Engine
