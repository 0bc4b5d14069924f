#pragma once

#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Covers the screen while another cinema loads.
// TODO(#9): the whole page.
class PellixLevelSwitchLoadingPage : public PellixUIBasePage {};

}  // namespace Pellix
