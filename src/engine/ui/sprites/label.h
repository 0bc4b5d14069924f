#pragma once

#include <string_view>

#include "engine/ui/sprites/bitmap.h"
#include "engine/ui/type/typeface.h"

namespace Engine {

struct LabelStyle {
    int width = 512;
    int height = 128;
    float fontSize = 96;  // Shrinks until the text fits.
    Typeface typeface = Typeface::Bold;
    Color color{1, 1, 1, 1};
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    bool wrap = false;
};

// Paints a text literally, centred on a clear picture: a sign in the world, or a poster's title.
Bitmap PaintLabel(std::string_view text, const LabelStyle& style);

}  // namespace Engine
