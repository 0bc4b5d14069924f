#include "ui/main/hud/main_info_bar_page.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#9): everything in this file.
REGISTER_COMPONENT(PellixMainInfoBarPage);

}  // namespace Pellix
