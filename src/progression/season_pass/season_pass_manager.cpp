#include "progression/season_pass/season_pass_manager.h"

#include "data/save/record_manager.h"
#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#13): everything in this file.
REGISTER_COMPONENT(PellixSeasonPassManager);

void PellixSeasonPassManager::Init() {}

void PellixSeasonPassManager::AddExp() {}

void PellixSeasonPassManager::BuyPaidPass() {
    PellixRecordManager::Data()->GetCurrentGameLevelRecordData().IsPaidPassEnable = true;
}

void PellixSeasonPassManager::OnSceneUnload() {}

bool PellixSeasonPassManager::CanSpawnStars() { return false; }

}  // namespace Pellix
