/*
 * Cuts convex polygons down to a square or a convex window, and measures what is left. Both clips
 * take one side at a time: a pass keeps the corners inside, adds a point where an edge crosses the
 * side, and hands its result to the next pass. An empty polygon stays empty and has area 0.
 */
#include "tutorial/polygon_clipping.h"

namespace Pellix {

Polygon ClipToSquare(Polygon polygon, float halfSide) {
    for (const int axis : {0, 1})
        for (const float side : {-1.0f, 1.0f}) {
            const auto isInside = [&](Engine::Vec2 point) { return point[axis] * side <= halfSide; };
            Polygon kept;
            for (size_t i = 0; i < polygon.size(); ++i) {
                const Engine::Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
                if (isInside(from)) kept.push_back(from);
                // The ends lie on different sides, so the divisor is never 0. With halfSide 2, an
                // edge from x = 1 to x = 5 is cut at (2 - 1) / (5 - 1) = 0.25, which is x = 2.
                if (isInside(from) != isInside(to))
                    kept.push_back(glm::mix(from, to, (halfSide * side - from[axis]) / (to[axis] - from[axis])));
            }
            polygon = kept;
        }
    return polygon;
}

Polygon ClipToConvex(Polygon polygon, const Polygon& window) {
    float turn = 0;
    for (size_t i = 0; i < window.size(); ++i) {
        const Engine::Vec2 from = window[i], to = window[(i + 1) % window.size()];
        // Sums to twice the signed area; its sign tells which way the corners run, and multiplying
        // by it below makes inside positive for either direction.
        turn += from.x * to.y - from.y * to.x;
    }
    for (size_t side = 0; side < window.size() && polygon.size() > 0; ++side) {
        const Engine::Vec2 start = window[side], along = window[(side + 1) % window.size()] - start;
        // Not below nought on the window's side of its edge.
        const auto inside = [&](Engine::Vec2 point) {
            return (along.x * (point.y - start.y) - along.y * (point.x - start.x)) * turn;
        };
        Polygon kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Engine::Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            const float fromSide = inside(from), toSide = inside(to);
            if (fromSide >= 0) kept.push_back(from);
            // The scale of both values cancels out: 3 and -1 cut the edge at 3 / 4 of its length.
            if ((fromSide >= 0) != (toSide >= 0)) kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
        }
        polygon = kept;
    }
    return polygon;
}

float Area(const Polygon& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Engine::Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        twice += from.x * to.y - from.y * to.x;
    }
    // The sum is negative for corners running the other way. A 2 by 3 rectangle sums to 12 or -12,
    // and gives 6.
    return std::abs(twice) / 2;
}

}  // namespace Pellix
