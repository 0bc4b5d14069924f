#pragma once

#include <optional>

#include "engine/picking/world_selectable.h"
#include "framework/namespaces.h"

namespace Pellix {

// Where the camera looks, and from how far.
struct CameraFraming {
    // Shows an object with a margin of `border` times its size on each side, `screenOffset` of the screen's height
    // above the middle. `sizeOffset` is added to its measured size, and `groundOffset` to its x and z.
    static CameraFraming Of(const GameObject& object, float sizeOffset, Vec2 groundOffset, float border,
                            float screenOffset);

    Vec3 position;
    float size = 0;
};

// A building that the player can tap, and that can bring the camera to itself.
class PellixCameraFocusBuildingController : public WorldSelectable {
public:
    void FocusCamera();

    int id = 0;

private:
    float cameraOffsetSize = 0;
    Vec2 cameraOffsetPos;
    std::optional<CameraFraming> framing;

    FIELDS(id, cameraOffsetSize, cameraOffsetPos);
};

}  // namespace Pellix
