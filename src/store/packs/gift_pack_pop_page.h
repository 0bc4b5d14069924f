#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// TODO(#11): the bodies.
class PellixGiftPackPopPage : public PellixUIBasePage {
public:
    void SetOpenActiveClick(bool /*isActiveClick*/) {}
};

}  // namespace Pellix
