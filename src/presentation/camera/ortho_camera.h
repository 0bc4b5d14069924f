#pragma once

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "framework/namespaces.h"

namespace Engine {
struct Gesture;
}

namespace Pellix {

class CameraBoundsArea;

// The city camera's rig: it pans, zooms and coasts under the player's fingers, and moves by command.
// The offset is the ground point that it looks at.
class PellixOrthoCamera : public Component {
public:
    // Raised when a focus arrives, with the object focused on, if there was one. Listeners remove themselves.
    static Signal<Ref<GameObject>>& OnFocusComplete();

    void Init();
    void DirectSet(Vec3 offset, float cameraSize);
    // False when the camera is there already: then nothing moves and no event follows.
    bool FocusCameraOnPosition(Vec3 offset, float cameraSize);
    // Its arrival also removes every listener.
    void FocusCameraOnObject(Ref<GameObject> go);
    void FollowObject(Ref<GameObject> go, bool andFocus);
    void StopFollow() { FollowObject({}, false); }
    void ResetCamera();
    void SetResetValues(Vec3 offset, float cameraSize);

    Camera& GetCamera() const { return *GetComponent<Camera>(); }
    float Size() const { return size; }
    // The point on the ground in the middle of the view, where it is now.
    Vec3 Center() const { return Position() - Back(); }
    Vec3 FinalPosition() const { return finalPosition; }
    Vec3 FinalOffset() const { return finalOffset; }
    void SetFinalOffset(Vec3 offset) { finalOffset = offset; }
    float ClampSize(float wanted) const { return std::max(sizeMinMax.x, std::min(wanted, sizeMinMax.y)); }
    // Straight ahead, along the ground.
    Vec3 Heading() const { return FromEuler(kUp * Object().EulerAngles().y) * kForward; }
    float Pitch() const { return Object().EulerAngles().x; }

    bool isActive = true;
    // Stops everything but tweens and DirectSet.
    bool isDisableMoves = false;
    // No dragging; zooming about the middle and coasting go on.
    bool isDisableInput = false;
    // No dragging; a pinch still zooms about the fingers.
    bool disableTranslation = false;
    Vec2 sizeMinMax{5, 35};
    float focusTweenDuration = 1;
    Easing focusEase = Easing::InOutCubic;

private:
    void OnStart() override { Init(); }
    void OnUpdate() override;

    void Drag(const Gesture& gesture, float sizeRatio);
    void Follow();
    void KeepEdgesInside();
    void ClearInertia();
    void CalculateInertia();
    void ApplyInertia();
    void ApplyToCamera(bool isDirect);
    Tween GlideTo(std::function<Vec3()> target, float targetSize, std::function<void()> onArrival);
    void LookAt(Vec3 offset);

    Vec3 Back() const { return -Object().Forward() * initDistance; }
    Vec3 GroundPoint(const Ray& ray) const;
    Vec3 ClampPointsXZ(Vec3 point) const;

    Ref<Camera> cam;
    Ref<CameraBoundsArea> camBounds;
    bool isInitied = false;
    float groundHeight = 0, verticalOffset = 0;
    float speed = 6.5f;
    float size = 5, initDistance = 20;
    Vec3 finalOffset, finalPosition;

    bool initDataSaved = false;
    Vec3 initOffset;
    float initSize = 6;

    float maxTranslationSpeed = 12;
    bool enableTranslationInertia = true;
    float translationInertiaForce = 4, translationMaxIntertia = 27;
    Vec3 translationVec, lastOffset;

    Ref<GameObject> targetGo;
    bool enableFocusOnObject = false;
    float followRadiusMultiplier = 1, focusRadiusMultiplier = 1;
    Tween focusTween;

    FIELDS(groundHeight, verticalOffset, speed, sizeMinMax, maxTranslationSpeed, enableTranslationInertia,
           translationInertiaForce, translationMaxIntertia, followRadiusMultiplier, focusTweenDuration, focusEase,
           focusRadiusMultiplier);
};

}  // namespace Pellix
