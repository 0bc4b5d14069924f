/*
 * Names the typefaces that Fonts::For turns into font files.
 */
#pragma once

#include "engine/core/named_enum.h"

namespace Engine {

NAMED_ENUM(Typeface, Bold, Quiet, Poster);

}  // namespace Engine
