/*
 * Shows a diamond price and, on OK, passes the cost and the registered callback to
 * PellixUIManager::ConfirmDiamondUse, then closes.
 */
#include "ui/main/popups/diamond_cost_page.h"

#include "data/save/record_manager.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixDiamondCostPage);

void PellixDiamondCostPage::OnCreate() {
    btnOk->OnClick(this, &PellixDiamondCostPage::OnOkClick);
    CloseWith(btnCancel);
    CloseWith(btnClose, Sparkle::Yes);
}

void PellixDiamondCostPage::DiamondInit(int cost) {
    diamondCost = cost;
    coinText->SetText(Loc::GetModelText("Shop15", cost));
    btnOk->GetImage()->SetSprite("button_mid_1");
    // Holding exactly the cost is enough. The balance is compared only here, so the button does
    // not follow later changes.
    btnOk->SetInteractable(PellixRecordManager::Data()->diamond >= cost);
}

void PellixDiamondCostPage::OnOkClick() {
    PlayClickSound();
    PellixUIManager::ConfirmDiamondUse(diamondCost, confirmCallback);
    OnClose();
}

}  // namespace Pellix
