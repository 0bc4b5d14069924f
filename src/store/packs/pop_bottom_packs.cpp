/*
 * Shows one product out of a list, the first that can still be bought, and hides itself when there
 * is none. View and id are matched by index, so items and iapIdList must keep the same order.
 */
#include "store/packs/pop_bottom_packs.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "store/packs/shop_page_packs.h"
#include "store/shop/offers.h"

namespace Pellix {

REGISTER_COMPONENT(PellixPopBottomPacks);

void PellixPopBottomPacks::OnCreate() {
    btnGo->OnClick(this, [this] {
        Offers::PlayClick();
        onGoClick();
    });
}

int PellixPopBottomPacks::CheckShowIndex() const {
    for (int i = 0; i < Count(iapIdList); ++i)
        if (SaveRecord().GetGiftPackBuyCountLeft(iapIdList[i]) > 0) return i;
    return -1;
}

void PellixPopBottomPacks::UpdateStates() {
    const int showIndex = CheckShowIndex();
    for (int i = 0; i < Count(items); ++i) items[i]->SetActive(i == showIndex);
    // Without this return, at would get -1 and throw.
    if (showIndex < 0) return SetActive(false);
    items.at(showIndex)->SetIdMode(iapIdList[showIndex]);
}

}  // namespace Pellix
