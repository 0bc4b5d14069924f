#pragma once

#include "data/config/enums.h"

// The states that the save holds. Their numbers are stored: never change one.
namespace PellixQuenby {

using namespace Cfg::IdleGame;

NAMED_ENUM(PellixDistrictState, Idle, Building, Operating);
NAMED_ENUM(SeasonPassStates, Hidden, Locked, Enable, CanClaim, MaxLevel, Done, TimeOut);
NAMED_ENUM(MovieTaskState, Locked, Unlocked, Progressing, Completed, Cooldown);
NAMED_ENUM(MovieTaskDifficulty, x, y, z);
NAMED_ENUM(KeyType, Normal, Rare, SuperRare);

}  // namespace PellixQuenby
