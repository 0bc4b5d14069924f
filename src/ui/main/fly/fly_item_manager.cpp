#include "ui/main/fly/fly_item_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#9): everything in this file.
REGISTER_COMPONENT(PellixFlyItemManager);

void PellixFlyItemManager::Init() {}

void PellixFlyItemManager::FlyFromScreenPoint(FlyItemType, Vec2, int, Callback<> onFlyDone) { onFlyDone(); }

}  // namespace Pellix
