#include "ui/main/levels/level_switch_loading_page.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#9): everything in this file.
REGISTER_COMPONENT(PellixLevelSwitchLoadingPage);

}  // namespace Pellix
