#include "ui/main/fly/fly_item_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#9): everything in this file.
REGISTER_COMPONENT(PellixFlyItemManager);

void PellixFlyItemManager::Init() {}

}  // namespace Pellix
