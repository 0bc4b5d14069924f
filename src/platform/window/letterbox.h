#pragma once

#include "engine/core/math.h"
#include "platform/gl/render_target.h"

namespace Platform {

// The part of a window that the game fills: all of it, unless it is wider than 3:4 or taller than 9:21.
struct Letterbox {
    explicit Letterbox(Engine::Vec2i window)
        : window(window),
          size(glm::max(glm::min(window, Engine::Vec2i(window.y * 3 / 4, window.x * 21 / 9)), 1)),
          origin((window - size) / 2) {}

    // From a place in the window, 0 to 1 from its top left, to the game's pixels from its bottom left.
    Engine::Vec2 ToScreen(Engine::Vec2 share) const { return FromWindow(share * Engine::Vec2(window)); }
    // Between a place in the window, in pixels from its top left, and the game's pixels from its bottom left.
    Engine::Vec2 FromWindow(Engine::Vec2 point) const {
        return {point.x - static_cast<float>(origin.x), static_cast<float>(window.y - origin.y) - point.y};
    }
    Engine::Vec2 ToWindow(Engine::Vec2 screenPoint) const {
        return {screenPoint.x + static_cast<float>(origin.x), static_cast<float>(window.y - origin.y) - screenPoint.y};
    }
    bool Contains(Engine::Vec2 screenPoint) const { return Engine::Rect{{}, size}.Contains(screenPoint); }
    // The game's part of the window, from its bottom left.
    PixelArea Game() const { return {origin, origin + size}; }

    Engine::Vec2i window, size, origin;
};

}  // namespace Platform
