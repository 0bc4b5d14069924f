/*
 * Opens the shop's box, diamond and reward pages and then drives each through its own methods,
 * with no code redeemed here. The reward is written out in place: 50 diamonds and 1000 cash.
 */
#include "data/settings/ui_config.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "store/boxes/shop_open_box_page.h"
#include "store/redeem/redeem_code_reward_page.h"
#include "store/shop/currency_pops.h"

using namespace Pellix;

namespace Playtest {
namespace {

const PageSample openBox("ShopOpenBoxPage", [] {
    const auto page = PellixUIManager::Open<PellixShopOpenBoxPage>(UIConfig::Instance()->ShopOpenBoxPage);
    page->OpenBox(1, false, false);
    page->PlayOpenBoxAnim(-1);
});

const PageSample diamonds("DiamondBuyPop", [] {
    PellixUIManager::Open<PellixDiamondBuyPop>(UIConfig::Instance()->DiamondBuyPop)->ShowBottom();
});

const PageSample redeemed("RedeemCodeRewardPage", [] {
    PellixUIManager::Open<PellixRedeemCodeRewardPage>(UIConfig::Instance()->RedeemCodeRewardPage)
        ->SetReward({"currency", {{"diamond", 50}, {"cash", 1000}}});
});

}  // namespace
}  // namespace Playtest
