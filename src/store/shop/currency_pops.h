#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// TODO(#11): the bodies.
class PellixCashBuyPop : public PellixUIBasePage {
public:
    Callback<> onPageJumpClose;
};

class PellixDiamondBuyPop : public PellixUIBasePage {
public:
    void ShowBottom() {}
    Callback<> onPageJumpClose;
};

}  // namespace Pellix
