#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphics/image.h"

namespace Pellix {

// What lies around a target that the edge of a hole over it must keep clear of.
struct AroundTarget {
    std::vector<Engine::Rect> texts;
    // The middles of the other buttons: neither the target's own, nor one that holds it, nor one inside it.
    std::vector<Engine::Vec2> buttons;
    // Those buttons whole, which the hole's edge keeps out of.
    std::vector<Engine::Rect> others;
    // How wide the ring drawn inside the hole's edge is: a text in the hole keeps clear of it.
    float rim = 0;
};

// The room that a hole may take round its target: past each side of it by a quarter of its shorter side and a
// fingertip more.
Engine::Rect HoleRoom(const Engine::Rect& target);

// The hole that hugs a target: the circle round it where its edge cuts no text and it reaches into no other button by
// more than a tenth, or else the rounded rectangle round it that cuts the fewest texts, each side stopping in the gap
// before a text or button beyond it. Either lies within `HoleRoom`, so that what the hole lights is the target, and a
// tap anywhere in it reaches no other button.
Engine::Image::Hole HoleHugging(const Engine::Rect& target, const AroundTarget& around);

// How far a rectangle lies beyond the hole's edge; 0 where they meet.
float DistanceBeyond(const Engine::Image::Hole& hole, const Engine::Rect& rect);

// How far the ring's ripple grows past the hole's edge: up to `most`, yet clear of the texts beyond the hole, as far as
// it can while it still shows.
float RippleGrowth(const Engine::Image::Hole& hole, const std::vector<Engine::Rect>& texts, float most);

// Where a text may change `RippleGrowth`: one that lies clear of it lies too far beyond the hole's edge to matter.
Engine::Rect RippleSpan(const Engine::Image::Hole& hole, float most);

}  // namespace Pellix
