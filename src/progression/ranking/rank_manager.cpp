#include "progression/ranking/rank_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#13): everything in this file.
REGISTER_COMPONENT(PellixRankManager);

void PellixRankManager::Init() {}

void PellixRankManager::NewDay() {}

void PellixRankManager::UpdatePlayerData(float /*profit*/) {}

void PellixRankManager::StartNewRank(bool /*isInit*/) {}

}  // namespace Pellix
