#pragma once

#include "platform/gl/renderer.h"

namespace Playtest {

// Draws without a display. The GL context is made on first use, so a script that never draws needs none.
Platform::Renderer& OffscreenRenderer(Platform::Renderer::Quality quality);

}  // namespace Playtest
