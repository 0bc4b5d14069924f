#pragma once

#include <array>

#include "engine/ui/affine.h"

namespace Engine {

// How something is drawn: where, how faded, and what is cut off.
struct Brush {
    // Keeps the side that `inwards` points to. Both are in the space of what is drawn.
    struct Cut {
        Vec2 point, inwards;
    };
    static constexpr float kNoShine = -10;

    Affine toScreen;
    Rect clip;  // In pixels.
    // Fades to nothing inside the left and right sides of `faded`, over so many pixels from each.
    Rect faded;
    Vec2 fades{0, 0};
    std::array<std::optional<Cut>, 2> cuts;
    Color tint;
    float grey = 0;
    float shine = kNoShine;  // How far a glint has crossed, from 0 to 1.
};

}  // namespace Engine
