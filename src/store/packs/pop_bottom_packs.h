#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// TODO(#11): the bodies.
class PellixPopBottomPacks : public Component {
public:
    void UpdateStates() {}
    Callback<> onGoClick;
};

}  // namespace Pellix
