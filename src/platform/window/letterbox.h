#pragma once

#include "engine/core/math.h"

namespace Platform {

// The part of a window that the game fills: all of it, unless it is wider than 3:4 or taller than 9:21.
struct Letterbox {
    explicit Letterbox(Engine::Vec2i window)
        : window(window),
          size(glm::max(glm::min(window, Engine::Vec2i(window.y * 3 / 4, window.x * 21 / 9)), 1)),
          origin((window - size) / 2) {}

    // From a place in the window, 0 to 1 from its top left, to the game's pixels from its bottom left.
    Engine::Vec2 ToScreen(Engine::Vec2 share) const {
        return Engine::Vec2(share.x, 1 - share.y) * Engine::Vec2(window) - Engine::Vec2(origin);
    }
    bool Contains(Engine::Vec2 screenPoint) const { return Engine::Rect{{}, size}.Contains(screenPoint); }

    Engine::Vec2i window, size, origin;
};

}  // namespace Platform
