#pragma once

#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// The buttons and offers around the cinema.
class PellixMainPage : public PellixUIBasePage {};

}  // namespace Pellix
