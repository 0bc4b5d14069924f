/*
 * Turns finger input into one shared selection. In the input phase of a frame, after the UI, the
 * fingers are checked for a tap; its screen point becomes a ray from the main camera, and the
 * collider it hits leads up to the nearest selectable.
 */
#include "engine/picking/world_selectable.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/picking/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/loop.h"

namespace Engine {
namespace {

// How far a finger may stray and still tap, as a share of the screen's height.
constexpr float kTapSlack = 0.015f;
// The UI must have claimed its fingers first.
constexpr int kAfterUi = 1000;

Ref<WorldSelectable> selected;
bool mayBeTap = false;

void Select(Ref<WorldSelectable> next) {
    // The new selection is stored before either callback runs. Tapping the selected object again
    // deselects and then selects it.
    if (const Ref<WorldSelectable> previous = std::exchange(selected, next))
        Log::Guarded("deselecting", [&] { previous->OnDeselected(); });
    if (next) Log::Guarded("selecting", [&] { next->OnSelected(); });
}

void WatchForTaps() {
    const float slack = kTapSlack * Device::Current().screenSize.y;
    for (const Input::Finger& finger : Input::Fingers()) {
        // A second finger going down sets this to false, so no tap comes of a gesture with two
        // fingers.
        if (finger.wentDown) mayBeTap = !finger.beganOverUi && Input::Fingers().size() == 1;
        if (finger.wentDown && finger.beganOverUi) Select({});
        // On a screen 2000 pixels high the slack is 30 pixels. A finger that strays further and
        // comes back is still no tap.
        if (glm::distance(finger.position, finger.start) > slack) mayBeTap = false;
        if (finger.wentUp && std::exchange(mayBeTap, false)) Select(WorldSelectable::At(finger.position));
    }
}

const FrameSystem watchForTaps(Phase::Input, "picking", &WatchForTaps, kAfterUi);

}  // namespace

Ref<WorldSelectable> WorldSelectable::At(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const std::optional<RayHit> hit = Raycast(camera->ScreenPointToRay(screenPoint), camera->cullingMask);
    return hit ? hit->collider->Object().GetComponentInParent<WorldSelectable>() : Ref<WorldSelectable>{};
}

}  // namespace Engine
