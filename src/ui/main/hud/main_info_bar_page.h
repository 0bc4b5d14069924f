#pragma once

#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// The bar along the top: currencies, rating, power and the clock.
// TODO(#9): the whole page.
class PellixMainInfoBarPage : public PellixUIBasePage {};

}  // namespace Pellix
