/*
 * Implements the pop-ups that sell cash and diamonds outside the shop. The base class wires the
 * buttons, the strip of gift packs and the way to the shop, and leaves drawing and buying to
 * UpdateStates and OnBuyClicked in its subclasses. Opening resets the page, so an opener sets
 * onPageJumpClose or calls ShowBottom afterwards.
 */
#include "store/shop/currency_pops.h"

#include "data/settings/store_config.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "store/packs/pop_bottom_packs.h"
#include "store/purchases/iap_manager.h"
#include "store/shop/offers.h"
#include "store/shop/shop_page.h"
#include "ui/main/fly/fly_item_manager.h"

namespace Pellix {

namespace {

void FlyToInfoBar(FlyItemType type) { PellixFlyItemManager::Instance()->FlyFullScreenParticleToMainInfoBar(type); }

}  // namespace

REGISTER_COMPONENT(CurrencyBuyPop);
REGISTER_COMPONENT(PellixCashBuyPop);
REGISTER_COMPONENT(PellixDiamondBuyPop);

void CurrencyBuyPop::OnCreate() {
    // Registered once at creation, so the message also arrives while the pop-up is closed;
    // RefreshIfShown ignores it then.
    Messenger<std::string>::AddListener(GameEvent::ON_PURCHASE_SUCC, this, &CurrencyBuyPop::RefreshIfShown);
    CloseWith(btnClose, Sparkle::Yes);
    pellixPopBottomPacks->onGoClick = {this, &CurrencyBuyPop::OnGoClick};
    for (int i = 0; i < Count(items); ++i) {
        // The index is captured by value, so each button keeps its own.
        items[i]->GetComponentInChildren<Button>()->OnClick(this, [this, i] {
            PlayClickSound();
            OnBuyClicked(i);
        });
    }
}

void CurrencyBuyPop::OnOpen() {
    PellixUIBasePage::OnOpen();
    // Forgets the previous opener, whose page would otherwise be closed on the next jump to the
    // shop.
    onPageJumpClose = nullptr;
    // Has to come before UpdateStates, where the cash pop-up shows the strip again. The diamond
    // pop-up leaves it hidden until ShowBottom.
    pellixPopBottomPacks->SetActive(false);
    UpdateStates();
}

void CurrencyBuyPop::RefreshIfShown() {
    if (IsOpened()) UpdateStates();
}

// This pop-up closes first, then the opener's page, and only then does the shop open.
void CurrencyBuyPop::OnGoClick() {
    OnClose();
    onPageJumpClose();
    PellixUIManager::Open<PellixShopPage>(UIConfig::Instance()->ShopPage)->pageFrom = "main";
    AnalyticsUtil::OnShopEnter(shopEntrance);
}

void PellixCashBuyPop::OnCreate() {
    // The base does the shared wiring, so it must still run. This class only adds a redraw when
    // the diamonds change, as they decide which boxes can be bought.
    CurrencyBuyPop::OnCreate();
    Messenger<int>::AddListener("OnDiamondUpdate", this, [this](int) { RefreshIfShown(); });
}

void PellixCashBuyPop::UpdateStates() {
    for (int i = 0; i < Count(items); ++i)
        Offers::ShowCashBox(*items[i], i)
            ->SetText(Format("-{0}%", PellixStoreConfig::Instance()->CashBoxes[i].discount));
    pellixPopBottomPacks->SetActive(true);
    pellixPopBottomPacks->UpdateStates();
}

void PellixCashBuyPop::OnBuyClicked(int index) {
    if (Offers::BuyCashBox(index, Format("cash_pop_buy_cash{0}", index + 1))) FlyToInfoBar(FlyItemType::ParticleCash);
}

void PellixDiamondBuyPop::UpdateStates() {
    for (int i = 0; i < Count(items); ++i) {
        Offers::Part<Text>(*items[i], "gem_text")->SetText(Offers::DiamondAmount(iapIdList.at(i)));
        Offers::ShowPrice(Offers::Part<Button>(*items[i], "PurchaseButton"), iapIdList[i]);
    }
    // The strip is refreshed only if ShowBottom has made it visible since the opening.
    if (pellixPopBottomPacks->IsActiveSelf()) pellixPopBottomPacks->UpdateStates();
}

void PellixDiamondBuyPop::ShowBottom() {
    pellixPopBottomPacks->SetActive(true);
    pellixPopBottomPacks->UpdateStates();
}

void PellixDiamondBuyPop::OnBuyClicked(int index) {
    AnalyticsUtil::purchase_path = "shop_outside";
    // The particles fly from the success callback, which runs after the grant, so a purchase that
    // fails shows none.
    PellixIAPManager::Instance()->Purchase(
        iapIdList.at(index), {this, [](const std::string&) { FlyToInfoBar(FlyItemType::ParticleDiamondPop); }});
}

}  // namespace Pellix
