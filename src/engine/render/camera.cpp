/*
 * Tracks the main camera and converts between world, clip, screen and viewport space. The
 * conversions share one half extent and one screen size, so drawing and picking agree.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/device.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

Ref<Camera> mainCamera;

// At least 1 each way, so that the divisions by it hold on a screen without a size.
Vec2 ScreenSize() { return glm::max(Device::Current().screenSize, 1); }

}  // namespace

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() { return mainCamera; }

void Camera::OnEnable() { mainCamera = this; }

void Camera::OnDisable() {
    // A camera enabled later stays the main one when an earlier one goes.
    if (mainCamera.Get() == this) mainCamera = {};
}

// With size 5, a screen of 1000 by 2000 pixels gives 2.5 by 5 units.
Vec2 Camera::HalfExtent() const { return ScreenSize() * (orthographicSize / ScreenSize().y); }

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent();
    const Mat4 view = glm::inverse(Compose(Position(), Object().Rotation(), Vec3(1)));
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) * view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = glm::inverse(Object().Rotation()) * (point - Position());
    return {(Vec2(seen) / HalfExtent() + 1.0f) * 0.5f * ScreenSize(), seen.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const { return ViewportPointToRay(point / ScreenSize()); }

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Quat rotation = Object().Rotation();
    return {Position() + rotation * Vec3((point * 2.0f - 1.0f) * HalfExtent(), 0), rotation * kForward};
}

}  // namespace Engine
