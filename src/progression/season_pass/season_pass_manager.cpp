#include "progression/season_pass/season_pass_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#13): everything in this file.
REGISTER_COMPONENT(PellixSeasonPassManager);

void PellixSeasonPassManager::Init() {}

void PellixSeasonPassManager::AddExp() {}

void PellixSeasonPassManager::OnSceneUnload() {}

bool PellixSeasonPassManager::CanSpawnStars() { return false; }

}  // namespace Pellix
