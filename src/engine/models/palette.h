#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace Engine {

// A colour as models write it: a palette name or "#rrggbb", darkened by "*0.8" or lightened by "*1.2".
struct Swatch {
    Color color;
};

void Parse(std::string_view text, Swatch& swatch);

}  // namespace Engine
