#pragma once

#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// The collection book.
// TODO(#12): the whole page.
class PellixCollectPage : public PellixUIBasePage {};

}  // namespace Pellix
