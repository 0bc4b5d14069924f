#pragma once

#include "engine/picking/collider.h"
#include "framework/namespaces.h"

namespace Pellix {

// The part of the ground that the camera may look at.
class CameraBoundsArea : public Component {
public:
    NESTED_ENUM(Shape, Rectangle, Circle);
    // Whether the middle of the view must stay inside, or all of it.
    NESTED_ENUM(Mode, CameraCenter, CameraEdges);

    // The nearest point of the area, at the same height.
    Vec3 Clamp(Vec3 point);

    Shape shape = Shape::Rectangle;
    Mode mode = Mode::CameraCenter;
    float edgeElasticity = 0.5f;
    // The rectangle. It is read whenever it has been switched on, and then switched off so that it catches no taps.
    OptionalRef<BoxCollider> box;
    Vec2 circleCenter;
    float circleRadius = 0;

private:
    Bounds extent;

    FIELDS(shape, mode, edgeElasticity, box, circleCenter, circleRadius);
};

}  // namespace Pellix
