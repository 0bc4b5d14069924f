#pragma once

#include <span>
#include <tuple>

#include "engine/ui/draw/brush.h"

namespace Engine {

class Graphic;

struct VisibleGraphic {
    Graphic* graphic;
    Brush brush;
    Affine restingToScreen;  // As if no button were sunk, so that a press cannot slip off the edge of its own button.
    bool takesInput;
    bool isOnScreenCanvas;
    int sortingOrder;
    int sequence;
};

// Every live graphic that no mask hides, from back to front. Good until the next call or change to the scene.
std::span<const VisibleGraphic> CollectVisibleGraphics();
// The same in the order found, for a caller that wants a few of them, which it puts in order by their depth.
std::span<const VisibleGraphic> CollectVisibleGraphicsUnordered();
// Greater is further to the front.
inline std::tuple<bool, int, int> DepthOf(const VisibleGraphic& each) {
    return {each.isOnScreenCanvas, each.sortingOrder, each.sequence};
}

}  // namespace Engine
