/*
 * Gives the management pages single calls that open or drive the shop, the info bar, the main page
 * and the pop-ups. Several of them open a page through the UI manager and then set it up through
 * the reference that comes back; FlyCash sends a message instead. Nothing is kept here between
 * calls.
 */
#include "ui/management/page_links.h"

#include "data/settings/ui_config.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/language/script_localization.h"
#include "framework/ui/ui_manager.h"
#include "store/shop/currency_pops.h"
#include "store/shop/shop_page.h"
#include "ui/main/fly/fly_item_manager.h"
#include "ui/main/hud/main_info_bar_page.h"
#include "ui/main/hud/main_page.h"

namespace Pellix::PageLinks {
namespace {

const UIConfig& Pages() { return *UIConfig::Instance(); }

Ref<PellixShopPage> OpenShop() { return PellixUIManager::Open<PellixShopPage>(Pages().ShopPage, true); }

}  // namespace

void ShowInfoBar(bool withShortcuts) {
    // Open may yield no bar, and then there is nothing to switch.
    if (const auto bar = PellixUIManager::Open<PellixMainInfoBarPage>(Pages().MainInfoBarPage))
        bar->SwitchButtonState(withShortcuts);
}

void CheckReport() {
    if (PellixUIManager::IsOpened(Pages().MainPage)) PellixMainPage::CheckStatisticsRewardPage();
}

void FlyExperience(Ref<Button> from) {
    PellixFlyItemManager::Instance()->FlyParticleImageItem(FlyItemType::Exp, &from->Object());
}

void FlyCash(int coins, int cash) { Messenger<Vec2i>::Broadcast("FlyCash", {coins, cash}); }

// Reaches the exchange by pressing the task page's own button, so the name here has to match that
// button's name in the page.
void OpenFragmentExchange() { PellixUIManager::Open(Pages().MovieTaskPage)->Find<Button>("Btn_rightButton")->Press(); }

void OpenShopForMovies() { OpenShop()->pageFrom = "movie"; }
void OpenShopAtCash() { OpenShop()->SetChildPos(ShopPageId::Cash); }

void OpenShopAtAssistants() {
    const Ref<PellixShopPage> shop = OpenShop();
    shop->pageFrom = "main";
    shop->SetChildPos(ShopPageId::Assistant);
}

void OfferDiamonds(Callback<> onJump) {
    const auto pop = PellixUIManager::Open<PellixDiamondBuyPop>(Pages().DiamondBuyPop);
    pop->ShowBottom();
    pop->onPageJumpClose = std::move(onJump);
}

void Confirm(const std::string& question, Callback<> onConfirmed) {
    // onConfirmed is captured by value, so it outlives this call and is still there when the
    // player answers. A false answer does nothing.
    const auto onAnswer = Callback<bool>::Unowned([onConfirmed](bool accepted) {
        if (accepted) onConfirmed();
    });
    PellixUIManager::CommonPop(question, ScriptLocalization::Common_Button_Confirm(),
                               ScriptLocalization::Common_Button_Cancel(), onAnswer, {}, Sprite::Find("haoping_th_1"));
}

}  // namespace Pellix::PageLinks
