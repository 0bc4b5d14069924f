/*
 * Keeps a list of enabled canvases, fits the root screen canvases to the screen, and builds the
 * transforms from object space to pixels. Both kinds of canvas end in the same pixel space: screen
 * ones through UiCamera, world-space ones through the main camera.
 */
#include "engine/ui/canvas.h"

#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/scene/loop.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

// Never freed: canvases may be destroyed after main() has returned.
std::vector<Canvas*>& LiveCanvases() {
    static auto& canvases = *new std::vector<Canvas*>;
    return canvases;
}

// At least one pixel each way, so that the scale factor is never zero when divided by.
Vec2 ScreenSize() { return glm::max(Vec2(Device::Current().screenSize), 1.0f); }

void FitCanvases() {
    for (Canvas* canvas : LiveCanvases()) canvas->FitToScreen();
}

const FrameSystem fitCanvases(Phase::Input, "ui canvases", &FitCanvases, -200);

}  // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(RectMask);

float UiCamera::ScaleFactor() {
    const Vec2 ratio = ScreenSize() / kReferenceSize;
    // The smaller ratio lets both sides fit: 1080 x 2400 gives min(1.5, 1.875) = 1.5, and so a
    // view of 720 x 1600 units.
    return std::min(ratio.x, ratio.y);
}

Vec2 UiCamera::ViewSize() { return ScreenSize() / ScaleFactor(); }

Vec2 UiCamera::WorldToScreenPoint(Vec3 worldPoint) { return Vec2(worldPoint) * ScaleFactor() + ScreenSize() / 2.0f; }

Vec3 UiCamera::ScreenToWorldPoint(Vec2 screenPoint) { return {(screenPoint - ScreenSize() / 2.0f) / ScaleFactor(), 0}; }

std::span<Canvas* const> Canvas::Live() { return LiveCanvases(); }

Canvas::~Canvas() { std::erase(LiveCanvases(), this); }

bool Canvas::IsRoot() const {
    const Ref<GameObject> parent = Object().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::FitToScreen() {
    if (worldSpace || !IsRoot()) return;
    if (GetRect().GetPlacement().anchor) GetRect().EditPlacement() = {};
    GetRect().SetSize(UiCamera::ViewSize());
}

void Canvas::OnEnable() {
    LiveCanvases().push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() { std::erase(LiveCanvases(), this); }

std::optional<Mat4> CanvasProjection(bool worldSpace) {
    const Vec3 middle(ScreenSize() / 2.0f, 0);
    if (!worldSpace) return Compose(middle, Quat(), Vec3(UiCamera::ScaleFactor()));
    const Ref<Camera> camera = Camera::Main();
    if (!camera || camera->cullingMask == 0) return std::nullopt;
    // Maps the camera's range of -1 to 1 onto pixels: x = -1 lands at 0, x = 1 at the full width.
    return Compose(middle, Quat(), middle) * camera->ViewProjection();
}

Affine Project(const Mat4& projection, const GameObject& object) {
    const Mat4& world = object.WorldMatrix();
    // The last column is the position, the first two are the axes. Without a perspective divide,
    // this holds for orthographic projections only.
    return {Vec2(projection * world[3]), Vec2(projection * world[0]), Vec2(projection * world[1])};
}

Affine LocalToScreen(const GameObject& object) {
    bool worldSpace = false;
    // A screen canvas does not end the climb, since it may itself sit within a world-space one.
    for (const GameObject* each = &object; each && !worldSpace; each = each->Parent().Get())
        if (const Canvas* canvas = each->Query<Canvas>()) worldSpace = canvas->IsWorldSpace();
    return Project(CanvasProjection(worldSpace).value_or(Mat4()), object);
}

}  // namespace Engine
