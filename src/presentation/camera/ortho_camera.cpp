/*
 * Keeps a target ground point and view size for the city camera and moves the real camera towards
 * them. Each update follows an object, drags, or coasts and zooms, then pulls the view inside its
 * bounds and eases the position. Glides run by tween instead: they set isDisableMoves, which stops
 * OnUpdate, write position and size directly, and hand control back on arrival. Init must come
 * before any of this, since Back() depends on the distance that it measures.
 */
#include "presentation/camera/ortho_camera.h"

#include "engine/input/input.h"
#include "engine/picking/gestures.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "presentation/camera/bounds_area.h"

namespace Pellix {
namespace {

constexpr float kZoomPerNotch = 0.1f;
constexpr float kInertiaDecayPerFrame = 0.96f, kSlowestInertia = 0.2f;
constexpr float kSamePlace = 1e-5f, kSameSize = 0.01f;
constexpr float kEdgePullPerSecond = 60;

// A factor for the view's size, where 1 means no zoom. A wheel value of 1 gives 0.9, which brings
// the view closer.
float WheelZoom() {
    if (Input::Wheel() == 0 || EventSystem::IsOverUi(Input::PointerPosition())) return 1;
    return 1 - Input::Wheel() * kZoomPerNotch;
}

// Where to look to see an object, and how much room it takes.
struct Subject {
    Vec3 point;
    float diagonal;
};

// Bounds of no size at the world's origin count as nothing to look at, and callers then keep the
// target they had.
std::optional<Subject> Measure(const GameObject& object, float height) {
    const Bounds bounds = RecursiveBounds(object);
    const Vec3 center = bounds.Center(), extent = bounds.Size();
    if (glm::length(center) < kSamePlace && glm::length(extent) < kSamePlace) return std::nullopt;
    // Height counts as twice the top's y, not the box's own height: an extent of 3 by 0 on the
    // ground with its top at 2 gives a diagonal of 5.
    return Subject{{center.x, height, center.z}, glm::length(Vec3(extent.x, 2 * bounds.max.y, extent.z))};
}

Vec3 NoLongerThan(Vec3 vector, float length) { return MoveTowards(Vec3{}, vector, length); }

}  // namespace

REGISTER_COMPONENT(PellixOrthoCamera);

Signal<Ref<GameObject>>& PellixOrthoCamera::OnFocusComplete() {
    static Signal<Ref<GameObject>> signal;
    return signal;
}

void PellixOrthoCamera::Init() {
    // Commands call Init themselves, as they may come before OnStart, so it must run its body only
    // once.
    if (std::exchange(isInitied, true)) return;
    cam = GetComponent<Camera>();
    camBounds = GetComponent<CameraBoundsArea>();
    size = initSize = cam->orthographicSize;
    // The distance to the ground along the view: 20 above it with a forward y of -0.5 gives 40.
    // LookAt needs this set, as it calls Back().
    initDistance = std::abs((Position().y - groundHeight) / Object().Forward().y);
    LookAt(Position() - Back());
    ClearInertia();
}

void PellixOrthoCamera::LookAt(Vec3 offset) {
    finalOffset = offset;
    finalPosition = offset + Back();
}

Vec3 PellixOrthoCamera::GroundPoint(const Ray& ray) const {
    return ray.At((groundHeight - ray.origin.y) / ray.direction.y);
}

Vec3 PellixOrthoCamera::ClampPointsXZ(Vec3 point) const { return camBounds ? camBounds->Clamp(point) : point; }

void PellixOrthoCamera::OnUpdate() {
    if (isDisableMoves || !isActive) return;
    const Gesture gesture = Gesture::Current();
    const Vec3 centerOfView = ClampPointsXZ(GroundPoint(cam->ViewportPointToRay(Vec2(0.5f))));
    const float zoom = WheelZoom(), oldSize = size;
    size = ClampSize(zoom * size * gesture.pinchRatio);

    if (targetGo) {
        Follow();
    } else if (gesture.isPressed && !isDisableInput) {
        // The ratio is taken after clamping. At a size limit it is 1, so pinching further doesn't
        // make the view slide.
        Drag(gesture, size / oldSize);
    } else {
        if (zoom == 1) ApplyInertia();
        // A wheel zoom makes the point now in view the target, which drops any easing still under
        // way.
        LookAt(zoom == 1 ? finalOffset : centerOfView);
    }
    KeepEdgesInside();
    // The first update records the home that ResetCamera returns to, unless SetResetValues has
    // already given one.
    if (!initDataSaved) SetResetValues(finalOffset, size);
    ApplyToCamera(false);
}

// Scaling about the ground point under the fingers keeps it there during a pinch.
void PellixOrthoCamera::Drag(const Gesture& gesture, float sizeRatio) {
    const Vec3 touched = GroundPoint(cam->ScreenPointToRay(gesture.center));
    const Vec3 moved = touched - GroundPoint(cam->ScreenPointToRay(gesture.previousCenter));
    const Vec3 delta = disableTranslation ? Vec3{} : NoLongerThan(moved, maxTranslationSpeed);
    const Vec3 pivot = ClampPointsXZ(touched);
    // With a ratio of 0.5, a position 20 from the pivot comes to 10 from it. That point is then
    // projected along the view onto the ground, and Back() restores the full distance.
    finalOffset = GroundPoint({pivot - delta + (finalPosition - pivot) * sizeRatio, Object().Forward()});
    // Only the position is held to the bounds. The next drag starts from it, so dragging past an
    // edge doesn't build up.
    finalPosition = ClampPointsXZ(finalOffset) + Back();
    CalculateInertia();
}

void PellixOrthoCamera::Follow() {
    ClearInertia();
    const std::optional<Subject> subject = Measure(*targetGo, groundHeight);
    if (!subject) return;
    if (enableFocusOnObject) size = ClampSize(subject->diagonal * followRadiusMultiplier);
    LookAt(subject->point);
}

void PellixOrthoCamera::KeepEdgesInside() {
    if (!camBounds || camBounds->mode != CameraBoundsArea::Mode::CameraEdges) return;
    Vec3 correction;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec3 seen = GroundPoint(cam->ViewportPointToRay(corner));
        // Overshoots of the four corners are summed, so corners beyond opposite edges pull against
        // each other.
        correction += ClampPointsXZ(seen) - seen;
    }
    // An elasticity of 0.9 at 60 updates a second applies (1 / 60) * 0.1 * 60 = 0.1 of the
    // correction each time. An elasticity of 1 applies none.
    finalPosition += correction * Clamp01(Time::Delta() * (1 - camBounds->edgeElasticity) * kEdgePullPerSecond);
    finalOffset = finalPosition - Back();
    if (correction != Vec3{}) CalculateInertia();
}

void PellixOrthoCamera::ClearInertia() {
    lastOffset = finalOffset;
    translationVec = {};
}

void PellixOrthoCamera::CalculateInertia() {
    // Moving 1 unit in 0.02 seconds with a force of 4 gives a speed of 12.5. A paused clock would
    // divide by zero, so the old speed stays.
    if (Time::Delta() > 0) translationVec = (finalOffset - lastOffset) / (Time::Delta() * translationInertiaForce);
    lastOffset = finalOffset;
}

void PellixOrthoCamera::ApplyInertia() {
    if (!enableTranslationInertia) return;
    translationVec = NoLongerThan(translationVec, translationMaxIntertia);
    if (glm::length(translationVec) <= kSlowestInertia) return;
    // The decay counts updates, not seconds: from a speed of 27, coasting ends after about 120 of
    // them.
    translationVec *= kInertiaDecayPerFrame;
    lastOffset = finalOffset = ClampPointsXZ(lastOffset + translationVec * Time::Delta());
}

void PellixOrthoCamera::ApplyToCamera(bool isDirect) {
    // Each update closes a share of the gap: a speed of 6.5 over 0.02 seconds closes 13% of it.
    // The size is applied at once.
    Object().SetPosition(isDirect ? finalPosition : Lerp(Position(), finalPosition, speed * Time::Delta()));
    cam->orthographicSize = size;
}

void PellixOrthoCamera::DirectSet(Vec3 offset, float cameraSize) {
    Init();
    StopFollow();
    focusTween.Kill();
    // The glide being killed had set this flag, and OnUpdate would stay stopped if it were left
    // on.
    isDisableMoves = false;
    // Taken without clamping, but the next OnUpdate that runs will bring it within sizeMinMax.
    size = cameraSize;
    LookAt(offset);
    ApplyToCamera(true);
    ClearInertia();
}

Tween PellixOrthoCamera::GlideTo(std::function<Vec3()> target, float targetSize, std::function<void()> onArrival) {
    isDisableMoves = true;
    // Starts from where the camera really is, not from the target it was easing towards, so the
    // glide begins without a jump.
    finalOffset = Position() - Back();
    const auto step = [=, this, fromOffset = finalOffset, fromSize = size](float progress) {
        size = Lerp(fromSize, targetSize, progress);
        LookAt(Lerp(fromOffset, target(), progress));
        ApplyToCamera(true);
    };
    return Tweens::Float(this, 0, 1, focusTweenDuration, step).SetEase(focusEase).OnComplete([this, onArrival] {
        ClearInertia();
        isDisableMoves = false;
        // Called last, so that if a listener starts another glide, the isDisableMoves which that
        // sets isn't cleared here.
        onArrival();
    });
}

bool PellixOrthoCamera::FocusCameraOnPosition(Vec3 offset, float cameraSize) {
    Init();
    StopFollow();
    ClearInertia();
    const float targetSize = ClampSize(cameraSize);
    const bool isThere = glm::distance(offset, finalOffset) < kSamePlace && std::abs(size - targetSize) <= kSameSize;
    // A glide that has only just begun would still carry the camera away.
    if (isThere && !focusTween.IsActive()) return false;
    focusTween.Kill();
    focusTween = GlideTo([offset] { return offset; }, targetSize, [] { OnFocusComplete()({}); });
    return true;
}

void PellixOrthoCamera::FocusCameraOnObject(Ref<GameObject> go) {
    Init();
    StopFollow();
    ClearInertia();
    const std::optional<Subject> subject = Measure(*go, verticalOffset);
    if (!subject) return;
    const float targetSize = ClampSize(subject->diagonal * focusRadiusMultiplier);
    if (glm::distance(subject->point, finalOffset) < kSamePlace && size == targetSize) return;
    // The object is measured again at each step, so the glide tracks it as it moves. If it goes
    // away, the last point known serves to the end.
    const auto target = [this, go, last = *subject]() mutable {
        if (go) last = Measure(*go, verticalOffset).value_or(last);
        return last.point;
    };
    GlideTo(target, targetSize, [go] {
        OnFocusComplete()(go);
        OnFocusComplete().Clear();
    });
}

void PellixOrthoCamera::FollowObject(Ref<GameObject> go, bool andFocus) {
    targetGo = go;
    enableFocusOnObject = andFocus;
}

void PellixOrthoCamera::ResetCamera() {
    StopFollow();
    ClearInertia();
    GlideTo([this] { return initOffset; }, initSize, [] {});
}

void PellixOrthoCamera::SetResetValues(Vec3 offset, float cameraSize) {
    initOffset = offset;
    initSize = cameraSize;
    initDataSaved = true;
}

}  // namespace Pellix
