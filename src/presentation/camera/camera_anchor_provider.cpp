/*
 * Turns the heights of anchor objects on screen into cached offsets, measured again when the
 * screen size changes.
 */
#include "presentation/camera/camera_anchor_provider.h"

#include "engine/core/device.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"

namespace Pellix {

REGISTER_COMPONENT(PellixCameraAnchorProvider);

void PellixCameraAnchorProvider::Init() {
    measuredScreen = Device::Current().screenSize;
    const auto heightOf = [&](const Ref<GameObject>& anchor) {
        return UiCamera::WorldToScreenPoint(anchor->Position()).y / measuredScreen.y;
    };
    // Anchors at 0.9 and 0.3 of the height have their middle at 0.6, so the offset is 0.1.
    screenOffsetPercentNormal = (heightOf(top) + heightOf(bottom) - 1) / 2;
    screenOffsetPercentRoom = (heightOf(top) + heightOf(bottomScreeningRoom) - 1) / 2;
}

// Takes a reference to the member, so that the value returned is the one Init has just written. A
// result of zero or less is measured again on each call.
float PellixCameraAnchorProvider::Measured(const float& percent) {
    if (percent <= 0 || measuredScreen != Device::Current().screenSize) Init();
    return percent;
}

}  // namespace Pellix
