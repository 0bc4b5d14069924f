#pragma once

#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// The collection book.
class PellixCollectPage : public PellixUIBasePage {};

}  // namespace Pellix
