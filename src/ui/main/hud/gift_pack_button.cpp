/*
 * Offers one pack at a time: each refresh takes the first in list order with purchases left.
 */
#include "ui/main/hud/gift_pack_button.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"

namespace Pellix {

REGISTER_COMPONENT(GiftPackButton);

void GiftPackButton::Refresh(bool isAllowed) {
    const auto isOnSale = [](const Pack& pack) { return SaveRecord().GetGiftPackBuyCountLeft(pack.iapId) > 0; };
    // When packs are not allowed, the end iterator stands for "none found", so both cases hide the
    // parent.
    const auto pack = isAllowed ? std::ranges::find_if(packs, isOnSale) : packs.end();
    Object().Parent()->SetActive(pack != packs.end());
    if (pack == packs.end()) return;
    icon->SetSprite(pack->sprite);
    text->SetTerm(pack->term);
    GetComponent<Button>()->SetOnClick(this, [id = pack->iapId] { PellixUIManager::Open(Template{"Popup" + id}); });
}

}  // namespace Pellix
