/*
 * Steers the orthographic camera rig for the game: it focuses, follows, saves and restores the
 * view, and picks the boundary area. Init must come first, because it records the rig's defaults
 * that later calls fall back on. Once a second the update compares the frame rate with a limit and
 * shows or hides the details layer. Debug builds add rows for zoom and offset.
 */
#include "presentation/camera/camera_controller.h"

#include "engine/core/device.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "framework/core/time_manager.h"
#include "framework/debug/debug_gui.h"
#include "framework/debug/gm_manager.h"
#include "presentation/camera/bounds_area.h"

namespace Pellix {
namespace {

constexpr double kCheckInterval = 1;
constexpr int kChecksToDecide = 4;

const Vec2 kFreeZoom{1.5f, 130}, kLockedZoom{5, 27};
const Vec2 kOneStepUp{0.85f, 1};

}  // namespace

REGISTER_COMPONENT(PellixCameraController);

void PellixCameraController::Init() {
    PellixOrthoCamera& rig = OrthoCamera();
    rig.Init();
    // Read before FocusOnPosition can overwrite them on the rig.
    defaultFocusDuration = rig.focusTweenDuration;
    defaultFocusEase = rig.focusEase;
    defaultCullingMask = rig.GetCamera().cullingMask;
    isInitted = true;
    // Saving the view also holds the camera still, so it starts out locked until ResetCamera or
    // another call frees it.
    BackUpCamera();
    if (Device::Current().isDebugBuild) GMManager::OnDrawInstruct.Add(this, &PellixCameraController::DrawDebugRows);
}

bool PellixCameraController::FocusOnPosition(Vec3 offset, float size, float duration, Easing ease) {
    PellixOrthoCamera& rig = OrthoCamera();
    // Both settings are written on each call, so one focus's special duration or easing does not
    // carry over to the next. A duration of 0 means the default, not an instant move.
    rig.focusTweenDuration = duration == 0 ? defaultFocusDuration : duration;
    rig.focusEase = ease == Easing::Unset ? defaultFocusEase : ease;
    return rig.FocusCameraOnPosition(offset, size);
}

void PellixCameraController::Follow(Ref<GameObject> target) {
    FollowTarget = target;
    OrthoCamera().FollowObject(target, false);
}

void PellixCameraController::StopFollow() const {
    OrthoCamera().disableTranslation = false;
    OrthoCamera().StopFollow();
}

void PellixCameraController::BackUpCamera() {
    BackUpCameraOnlyOffset();
    BackUpCameraOnlySize();
}

void PellixCameraController::BackUpCameraOnlyOffset() {
    backupOffset = OrthoCamera().FinalOffset();
    HoldStill();
}

void PellixCameraController::BackUpCameraOnlySize() {
    backupSize = OrthoCamera().Size();
    HoldStill();
}

void PellixCameraController::HoldStill() const {
    OrthoCamera().isDisableMoves = OrthoCamera().disableTranslation = true;
}

// Undoes HoldStill and returns to the saved view. Offset and size may have been saved at different
// times.
void PellixCameraController::ResetCamera() {
    OrthoCamera().isDisableMoves = OrthoCamera().disableTranslation = false;
    FocusOnPosition(backupOffset, backupSize);
}

void PellixCameraController::SetBoundaries(int index) const {
    const Ref<CameraBoundsArea> area = GetComponent<CameraBoundsArea>();
    if (!area || bounderiesColliders.empty()) return;
    // An index out of range falls back to the first area.
    area->box = bounderiesColliders[index >= 0 && index < Count(bounderiesColliders) ? index : 0];
    // Being enabled is the signal for CameraBoundsArea::Clamp to read the new box, after which it
    // switches it off.
    area->box->SetEnabled(true);
}

void PellixCameraController::OnUpdate() {
    if (!isInitted || Time::RealTime() - lastCheckFPSTime <= kCheckInterval) return;
    lastCheckFPSTime = Time::RealTime();
    CheckFrameRate();
}

// Small details are dropped while the frame rate stays low.
void PellixCameraController::CheckFrameRate() {
    // The sign tells which way the run goes: positive counts low checks, negative good ones. After
    // three low checks a good one gives min(3, 0) - 1 = -1, so a run must be unbroken to reach
    // four.
    lowFPSCount = TimeManager::FPS() < LowFPS ? std::max(lowFPSCount, 0) + 1 : std::min(lowFPSCount, 0) - 1;
    LayerMask& mask = OrthoCamera().GetCamera().cullingMask;
    // An empty mask, with which the camera draws nothing, is left alone; adding the details layer
    // would make it draw again.
    if (mask == 0 || std::abs(lowFPSCount) < kChecksToDecide) return;
    mask = lowFPSCount > 0 ? mask & ~MaskOf(Layer::Details) : mask | MaskOf(Layer::Details);
    defaultCullingMask = mask;
}

void PellixCameraController::DrawDebugRows() {
    DebugGui::Space(10);
    DebugGui::Label("镜头控制：");
    const DebugGui::Row row;
    if (DebugGui::Button(focusWithSize ? "锁定镜头远近" : "解除锁定")) {
        // The flag still holds the old state here, so it must be flipped after the range is
        // chosen.
        OrthoCamera().sizeMinMax = focusWithSize ? kFreeZoom : kLockedZoom;
        focusWithSize = !focusWithSize;
    }
    DebugGui::Space(5);
    if (DebugGui::Button("向上偏移1个单位")) NudgeFocus(kOneStepUp);
    if (DebugGui::Button("向下偏移1个单位")) NudgeFocus(-kOneStepUp);
    // Adding the negated total brings the offset back to zero.
    if (DebugGui::Button("重置偏移")) NudgeFocus(-offsetDelta);
    DebugGui::Space(10);
}

void PellixCameraController::NudgeFocus(Vec2 delta) {
    PellixOrthoCamera& rig = OrthoCamera();
    offsetDelta += delta;
    // The base is taken at the first nudge, with zero standing for not yet taken. Later nudges add
    // to the total and not to the moved camera: two steps up give the base plus (1.7, 0, 2).
    if (curFocusOffset == Vec3{}) curFocusOffset = rig.FinalOffset();
    rig.FocusCameraOnPosition(curFocusOffset + Vec3(offsetDelta.x, 0, offsetDelta.y), rig.Size());
}

}  // namespace Pellix
