#include "tutorial/guide_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#14): everything in this file.
REGISTER_COMPONENT(PellixGuideManager);

void PellixGuideManager::Init() {}

}  // namespace Pellix
