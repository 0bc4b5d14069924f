#include "platform/gl/screen_triangles.h"

#include <algorithm>
#include <bit>

namespace Platform {

using Engine::Rect;
using Engine::UiVertex;
using Engine::Vec2;
using Engine::Vec2i;

namespace {

// The pixels whose middles lie inside `area`, or more than `within` inside it.
PixelRect MiddlesInside(const Rect& area, float within, Vec2i size) {
    return {glm::clamp(Vec2i(glm::floor(area.min - 0.5f + within)) + 1, Vec2i(0), size),
            glm::clamp(Vec2i(glm::ceil(area.max - 0.5f - within)), Vec2i(0), size)};
}

bool IsOfTheSameBox(const UiVertex& vertex, const UiVertex& model) {
    return vertex.textured == 0 && vertex.radii == model.radii && vertex.halfSize == model.halfSize &&
           vertex.stroke == model.stroke && vertex.softness == model.softness;
}

}  // namespace

// The box's own coordinates, which run along the screen's axes.
struct ScreenTriangles::BoxFrame {
    const UiVertex* low;  // At the rectangle's lowest corner.
    Vec2 scale;           // Of the box's coordinates to the screen's.

    Vec2 Local(Vec2 at) const { return low->local + (at - low->position) * scale; }
};

std::optional<Rect> ScreenTriangles::RectangleAt(size_t first) const {
    // A rectangle is drawn as a fan from one corner, which both halves begin at.
    if (indices[first + 3] != indices[first]) return std::nullopt;
    const Rect bounds = TriangleRect(vertices, &indices[first]);
    const Rect other = TriangleRect(vertices, &indices[first + 3]);
    if (bounds.min != other.min || bounds.max != other.max || bounds.IsEmpty()) return std::nullopt;
    // The two halves leave out opposite corners.
    const int left = LeftOutCorner(first, bounds), otherLeft = LeftOutCorner(first + 3, bounds);
    if (left < 0 || otherLeft != (left + 2) % 4) return std::nullopt;
    return bounds;
}

// Which corner of `bounds` the triangle at `first` leaves out, counted from the lowest leftmost one anticlockwise; -1
// unless its corners are three of the four.
int ScreenTriangles::LeftOutCorner(size_t first, const Rect& bounds) const {
    int corners = 0;
    for (int k = 0; k < 3; ++k) {
        const Vec2 at = vertices[indices[first + k]].position;
        const bool isLeft = at.x == bounds.min.x, isRight = at.x == bounds.max.x;
        const bool isLow = at.y == bounds.min.y, isHigh = at.y == bounds.max.y;
        if (!(isLeft || isRight) || !(isLow || isHigh)) return -1;
        corners |= 1 << (isLow ? (isLeft ? 0 : 1) : (isLeft ? 3 : 2));
    }
    if (std::popcount(static_cast<unsigned>(corners)) != 3) return -1;
    return std::countr_zero(static_cast<unsigned>(~corners & 0xF));
}

std::optional<Rect> ScreenTriangles::PlainRectangleAt(size_t first) const {
    if (!plain[first / 3] || !plain[first / 3 + 1]) return std::nullopt;
    for (int k = 1; k < 6; ++k)
        if (vertices[indices[first + k]].color != vertices[indices[first]].color) return std::nullopt;
    return RectangleAt(first);
}

PixelRect ScreenTriangles::OpaquePixelsAt(size_t first, Vec2i size) const {
    if (!IsOpaqueFill(first)) return {};
    const std::optional<Rect> rect = RectangleAt(first);
    if (!rect) return {};
    if (plain[first / 3])
        return {glm::clamp(Vec2i(glm::ceil(rect->min)), Vec2i(0), size),
                glm::clamp(Vec2i(glm::floor(rect->max)), Vec2i(0), size)};
    const UiVertex& model = vertices[indices[first]];
    if (model.stroke < 2 * std::max(model.halfSize.x, model.halfSize.y)) return {};  // A ring, not a filled box.
    const std::optional<BoxFrame> frame = FrameAt(first, *rect);
    return frame ? OpaqueArm(model, *frame, *rect, size) : PixelRect{};
}

// Of the two arms of the box past its rounded corners, the one that holds more of the rectangle.
PixelRect ScreenTriangles::OpaqueArm(const UiVertex& model, const BoxFrame& frame, const Rect& rect, Vec2i size) {
    const Vec2 half = model.halfSize;
    const float radius = std::max({model.radii.x, model.radii.y, model.radii.z, model.radii.w});
    const float edge = 0.49f * model.softness;
    const Vec2 toScreen = 1.0f / frame.scale;
    PixelRect best{};
    for (const Vec2& reach : {half - Vec2(edge, radius + edge), half - Vec2(radius + edge, edge)}) {
        if (reach.x <= 0 || reach.y <= 0) continue;
        const Vec2 a = frame.low->position + (-reach - frame.low->local) * toScreen;
        const Vec2 b = frame.low->position + (reach - frame.low->local) * toScreen;
        const PixelRect arm = MiddlesInside({glm::min(a, b), glm::max(a, b)}, 0, size);
        const PixelRect both = arm.Within(MiddlesInside(rect, 1e-3f, size));
        if (both.Area() > best.Area()) best = both;
    }
    return best;
}

// Whether the two triangles at `first` are opaque in colour, both drawn by the plain shader, or both by the box
// shader as parts of one box without an image.
bool ScreenTriangles::IsOpaqueFill(size_t first) const {
    if (indices[first + 3] != indices[first]) return false;
    const bool isPlain = plain[first / 3];
    const UiVertex& model = vertices[indices[first]];
    if (plain[first / 3 + 1] != isPlain || model.color.a != 1 || (!isPlain && model.textured != 0)) return false;
    for (int k = 0; k < 6; ++k) {
        const UiVertex& vertex = vertices[indices[first + k]];
        if (vertex.color.a != 1 || (!isPlain && !IsOfTheSameBox(vertex, model))) return false;
    }
    return true;
}

// The box's own coordinates along the screen's axes, from the rectangle's opposite corners; none where its vertices
// do not lie on them.
auto ScreenTriangles::FrameAt(size_t first, const Rect& rect) const -> std::optional<BoxFrame> {
    const UiVertex* low = nullptr;
    const UiVertex* high = nullptr;
    for (int k = 0; k < 6; ++k) {
        const UiVertex& vertex = vertices[indices[first + k]];
        if (vertex.position == rect.min) low = &vertex;
        if (vertex.position == rect.max) high = &vertex;
    }
    if (!low || !high) return std::nullopt;
    const BoxFrame frame{low, (high->local - low->local) / (high->position - low->position)};
    for (int k = 0; k < 6; ++k) {
        const UiVertex& vertex = vertices[indices[first + k]];
        if (glm::any(glm::greaterThan(glm::abs(frame.Local(vertex.position) - vertex.local), Vec2(1e-3f))))
            return std::nullopt;
    }
    return frame;
}

}  // namespace Platform
