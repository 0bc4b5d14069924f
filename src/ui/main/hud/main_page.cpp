#include "ui/main/hud/main_page.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#9): everything in this file.
REGISTER_COMPONENT(PellixMainPage);

}  // namespace Pellix
