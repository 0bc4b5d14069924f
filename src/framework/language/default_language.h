#pragma once

#include "engine/core/named_enum.h"

namespace PellixQuenby {

// The player's choice is stored as this number, so never reorder it.
NAMED_ENUM(DefaultLanguage, FollowSystem, Chinese_Traditional, English, French, German, Italian, Portuguese, Spanish,
           Japanese, Malay, Indonesian, Russian, Chinese_Simplified, Korean);

}  // namespace PellixQuenby
