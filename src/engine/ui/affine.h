#pragma once

#include "engine/core/math.h"

namespace Engine {

// A flat transform. Every camera is orthographic, so this is all that it takes to put a rectangle on the screen.
struct Affine {
    Vec2 origin;
    Vec2 x{1, 0}, y{0, 1};

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const {
        return {(*this)(inner.origin), x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    float Scale() const { return std::max(glm::length(x), glm::length(y)); }
    // Not a number for a transform that flattens everything.
    Vec2 Inverse(Vec2 point) const {
        const Vec2 p = point - origin;
        return Vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / Determinant();
    }
    // The upright rectangle that holds the transformed one.
    Rect Around(const Rect& rect) const {
        const Vec2 center = (*this)(rect.Center());
        const Vec2 reach = (glm::abs(x) * rect.Width() + glm::abs(y) * rect.Height()) / 2.0f;
        return {center - reach, center + reach};
    }
    static Affine Placed(Vec2 origin, float degrees, float scale = 1) {
        const Vec2 right = Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * scale;
        return {origin, right, {-right.y, right.x}};
    }
};

}  // namespace Engine
