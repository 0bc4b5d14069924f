#include "tutorial/dialog_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#14): everything in this file.
REGISTER_COMPONENT(PellixDialogManager);

void PellixDialogManager::Init() {}

}  // namespace Pellix
