#pragma once

#include <span>

#include "engine/ui/draw/draw_list.h"

namespace Platform {

// A rectangle of whole pixels, or of cells, from its bottom left corner up to its top right one, which it leaves out.
struct PixelRect {
    Engine::Vec2i min, max;

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    long Area() const { return IsEmpty() ? 0 : static_cast<long>(max.x - min.x) * (max.y - min.y); }
    bool Holds(Engine::Vec2i at) const { return at.x >= min.x && at.x < max.x && at.y >= min.y && at.y < max.y; }
    bool Meets(const PixelRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    PixelRect United(const PixelRect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    // Its part in `other`, empty where they do not meet.
    PixelRect Within(const PixelRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const PixelRect&) const = default;
};

// The pixels that a rectangle reaches, with one to spare on each side, since an edge fades over a pixel of its own.
inline PixelRect PixelsOf(const Engine::Rect& rect, Engine::Vec2i screenSize) {
    return {glm::clamp(Engine::Vec2i(glm::floor(rect.min)) - 1, Engine::Vec2i(0), screenSize),
            glm::clamp(Engine::Vec2i(glm::ceil(rect.max)) + 1, Engine::Vec2i(0), screenSize)};
}

inline Engine::Rect TriangleRect(std::span<const Engine::UiVertex> vertices, const uint32_t* corners) {
    const Engine::Vec2 a = vertices[corners[0]].position, b = vertices[corners[1]].position;
    const Engine::Vec2 c = vertices[corners[2]].position;
    return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

}  // namespace Platform
