#include "tutorial/novice_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#14): everything in this file.
REGISTER_COMPONENT(PellixNoviceManager);

void PellixNoviceManager::Init() {}

void PellixNoviceManager::ExecuteStartPhase() {}

bool PellixNoviceManager::IsGuidePlaying() { return false; }

bool PellixNoviceManager::IsStartNoviceNotComplete() { return false; }

}  // namespace Pellix
