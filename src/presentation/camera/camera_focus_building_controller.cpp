/*
 * Works out which ground point and view size show one building, and sends the camera there through
 * PellixCameraController. The framing is measured at the first FocusCamera and kept, so later
 * calls go to the same place even if the building, the rig's angles or the size limits have
 * changed since.
 */
#include "presentation/camera/camera_focus_building_controller.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "presentation/camera/camera_anchor_provider.h"
#include "presentation/camera/camera_controller.h"

namespace Pellix {
namespace {

constexpr float kSizeWithoutMesh = 5;
constexpr float kShiftPerSize = 1.777f;

}  // namespace

REGISTER_COMPONENT(PellixCameraFocusBuildingController);

CameraFraming CameraFraming::Of(const GameObject& object, float sizeOffset, Vec2 groundOffset, float border,
                                float screenOffset) {
    float measured = kSizeWithoutMesh;
    if (const Ref<MeshRenderer> renderer = object.GetComponentInChildren<MeshRenderer>()) {
        const Vec3 extent = renderer->WorldBounds().Size();
        measured = sizeOffset + std::max(extent.x, extent.z);
    }
    const PellixOrthoCamera& rig = PellixCameraController::Instance()->OrthoCamera();
    // A measured size of 10 with a border of 0.5 gives 10 * (1 + 2 * 0.5) = 20. The shift below
    // uses the clamped size, as that is what the screen will show.
    const float size = rig.ClampSize(measured * (1 + 2 * border));
    const float shift = screenOffset * size * kShiftPerSize / std::cos(glm::radians(rig.Pitch()));
    return {object.Position() + Vec3(groundOffset.x, 0, groundOffset.y) - rig.Heading() * shift, size};
}

void PellixCameraFocusBuildingController::FocusCamera() {
    const auto camera = PellixCameraController::Instance();
    if (!framing)
        framing = CameraFraming::Of(Object(), cameraOffsetSize, cameraOffsetPos, camera->CameraMainBodyBoarderPercent,
                                    PellixCameraAnchorProvider::Instance()->ScreenOffsetPercentNormal());
    camera->FocusOnPosition(framing->position, framing->size, 0, Easing::OutQuart);
}

}  // namespace Pellix
