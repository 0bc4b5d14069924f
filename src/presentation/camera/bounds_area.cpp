/*
 * Limits a ground point to a circle or a rectangle, leaving its height alone.
 */
#include "presentation/camera/bounds_area.h"

#include "engine/scene/registry.h"

namespace Pellix {

REGISTER_COMPONENT(CameraBoundsArea);

Vec3 CameraBoundsArea::Clamp(Vec3 point) {
    // Walks from the centre towards the point by at most the radius: with radius 10, a point 25
    // away ends 10 from the centre.
    if (shape == Shape::Circle) return MoveTowards(Vec3(circleCenter.x, point.y, circleCenter.y), point, circleRadius);
    if (box && box->IsEnabled()) {
        extent = box->WorldBounds();
        box->SetEnabled(false);
    }
    // Until a box has been read, nothing is limited.
    if (extent.IsEmpty()) return point;
    return {std::clamp(point.x, extent.min.x, extent.max.x), point.y, std::clamp(point.z, extent.min.z, extent.max.z)};
}

}  // namespace Pellix
