/*
 * Declares a confirmation page that its opener prepares with a price and a callback.
 */
#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Asks before diamonds are spent, and spends them.
class PellixDiamondCostPage : public PellixUIBasePage {
public:
    void DiamondInit(int cost);
    void Register(Callback<> onConfirmed) { confirmCallback = std::move(onConfirmed); }

private:
    void OnCreate() override;
    void OnOkClick();

    Ref<Button> btnOk, btnCancel, btnClose;
    Ref<Text> coinText;
    FIELDS(btnOk, btnCancel, btnClose, coinText);

    Callback<> confirmCallback;
    // Set by DiamondInit, which must run before OK is tapped.
    int diamondCost = 0;
};

}  // namespace Pellix
