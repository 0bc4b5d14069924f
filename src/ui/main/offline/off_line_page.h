#pragma once

#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Pays what the cinema earned while the player was away.
// TODO(#9): the whole page.
class PellixOffLinePage : public PellixUIBasePage {};

}  // namespace Pellix
