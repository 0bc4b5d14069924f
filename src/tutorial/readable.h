#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Pellix {

// What the player reads and presses on the page in focus, on screen: the letters of its texts and its buttons, as far
// as neither the screen's edge nor a list's window cuts them off. The tutorial keeps its speech, its hand and the edge
// of its dim off them.
std::vector<Engine::Rect> ReadableInFocus();

}  // namespace Pellix
