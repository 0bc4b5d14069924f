#pragma once

#include "framework/core/singleton.h"
#include "presentation/camera/ortho_camera.h"

namespace Engine {
class BoxCollider;
}

namespace Pellix {

// The one door through which the game moves the city camera. A page backs the camera up as it opens, which holds the
// city still, and resets it as it closes.
class PellixCameraController : public Singleton<PellixCameraController> {
public:
    void Init();
    PellixOrthoCamera& OrthoCamera() const { return *GetComponent<PellixOrthoCamera>(); }

    // A duration of 0 and an unset ease mean the rig's own. False when the camera is there already, and then no
    // PellixOrthoCamera::OnFocusComplete follows.
    bool FocusOnPosition(Vec3 offset, float size, float duration = 0, Easing ease = Easing::Unset);
    void DirectSet(Vec3 offset, float size) const { OrthoCamera().DirectSet(offset, size); }
    void Follow(Ref<GameObject> target);
    void StopFollow() const;

    void BackUpCamera();
    void BackUpCameraOnlyOffset();
    void BackUpCameraOnlySize();
    void ResetCamera();
    void SetInputDisable(bool isDisableInput) const { OrthoCamera().isDisableInput = isDisableInput; }

    // For a page that covers the whole screen.
    void OnlyRenderUI() const { OrthoCamera().GetCamera().cullingMask = 0; }
    void RenderDefault() const { OrthoCamera().GetCamera().cullingMask = defaultCullingMask; }

    void SetMinMax(float min, float max) const { OrthoCamera().sizeMinMax = {min, max}; }
    // An index without a box means the first.
    void SetBoundaries(int index) const;

    // The margins around a focused building, as shares of its size.
    float CameraMainBodyBoarderPercent = 0.5f, CameraNormalBoarderPercent = 0.8f;
    Ref<GameObject> FollowTarget;

private:
    void OnUpdate() override;
    void HoldStill() const;
    void CheckFrameRate();
    void DrawDebugRows();
    void NudgeFocus(Vec2 delta);

    int LowFPS = 40;
    std::vector<Ref<BoxCollider>> bounderiesColliders;

    bool isInitted = false;
    Vec3 backupOffset;
    float backupSize = 0;
    float defaultFocusDuration = 0;
    Easing defaultFocusEase = Easing::Unset;
    LayerMask defaultCullingMask = kAllLayers;
    // A run of slow checks counts up, a run of good ones down.
    int lowFPSCount = 0;
    double lastCheckFPSTime = 0;

    bool focusWithSize = true;
    Vec3 curFocusOffset;
    Vec2 offsetDelta;

    FIELDS(CameraMainBodyBoarderPercent, CameraNormalBoarderPercent, LowFPS, bounderiesColliders);
};

}  // namespace Pellix
