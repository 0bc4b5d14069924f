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
                if (isInside(from) != isInside(to))
                    kept.push_back(glm::mix(from, to, (halfSide * side - from[axis]) / (to[axis] - from[axis])));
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
    return std::abs(twice) / 2;
}

}  // namespace Pellix
