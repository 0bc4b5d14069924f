/*
 * Does the geometry behind boxes, rays, steps and rotations. The ray tests answer with an empty
 * optional for a miss, and they treat a direction component below kTiny as parallel instead of
 * dividing by it. The rotation functions share one convention: ToEuler takes apart the order of
 * turns that FromEuler builds.
 */
#include "engine/core/math.h"

namespace Engine {
namespace {

constexpr float kTiny = 1e-6f;

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Center and Size of an empty box are zero, so without this it would turn into a point.
    if (IsEmpty()) return {};
    const Vec3 size = Size();
    Vec3 reach;
    // A matrix column shows where one axis goes, and absolute values add up to the box that holds
    // the turned one. Size (2, 4, 6) turned by 90 degrees about z gives (4, 2, 6).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * size[axis];
    return Around(matrix * Vec4(Center(), 1), reach);
}

std::optional<float> Ray::HitPlane(Vec3 point, Vec3 normal) const {
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < kTiny) return std::nullopt;
    // Negative when the plane lies behind the origin, and counted in lengths of direction.
    return glm::dot(point - origin, normal) / approach;
}

std::optional<float> Ray::HitBox(const Bounds& box) const {
    if (box.IsEmpty()) return std::nullopt;
    // The ray is inside the box while it is between the two faces of each axis. Starting at 0
    // drops boxes behind the origin.
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - origin[axis], toMax = box.max[axis] - origin[axis];
        // Parallel to these two faces, the ray is between them for its whole length or not at all.
        if (std::abs(direction[axis]) < kTiny) {
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        const float a = toMin / direction[axis], b = toMax / direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // Equal points return here even for a negative step, so distance is never 0 in the division.
    return distance <= std::max(maxStep, 0.0f) ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length < kTiny ? Vec3{} : vector / length;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // Products of quaternions apply from right to left.
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    Vec3 angles(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, yaw and roll turn about one axis: call all of it yaw.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-right.z, right.x), 0};
    angles = glm::degrees(angles);
    // Rounding noise such as -0.00001 becomes 0 here, or it would wrap to almost 360. A real -90
    // gives 270.
    for (int axis = 0; axis < 3; ++axis) angles[axis] = std::abs(angles[axis]) < 1e-4f ? 0 : Wrap(angles[axis], 360);
    return angles;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when forward runs along up.
    if (x == Vec3{}) x = kRight;
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scale works along the object's own axes, before the rotation and the move.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
