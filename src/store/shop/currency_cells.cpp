/*
 * Fills two panes of the shop and handles their buy buttons. An item's position in its list
 * selects the cash box or product id it stands for, so the order of the items matters. Cash is
 * settled at once through Offers::BuyCashBox, while diamonds go to PellixIAPManager, whose answer
 * comes later and is not awaited here.
 */
#include "data/settings/store_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "store/purchases/iap_manager.h"
#include "store/shop/offers.h"
#include "store/shop/shop_cell.h"
#include "store/shop/shop_page.h"

namespace Pellix {

// Cash for diamonds: an item for each cash box.
class PellixPellixShopPageCashs : public PellixShopPagePaneCellItem {
    void OnCreate() override {
        // Whether a box can be afforded depends on the diamonds, so the items are redrawn when
        // that number changes.
        RefreshOn<int>("OnDiamondUpdate");
        for (int i = 0; i < Count(items); ++i)
            Offers::Part<Button>(*items[i], "GemButton")->OnClick(this, [i] { OnBuyClicked(i); });
    }

    void UpdateStates() override {
        // There must be a cash box for each item: ShowCashBox looks it up with at(), which throws
        // when the list is too short.
        for (int i = 0; i < Count(items); ++i)
            Offers::ShowCashBox(*items[i], i)
                ->SetText(Rules().GetDiscountStr(PellixStoreConfig::Instance()->CashBoxes[i].discount));
    }

    static void OnBuyClicked(int index) {
        Offers::PlayClick();
        // The analytics count from 1, so index 0 is reported as "shop_buy_cash1". OnGetCash is
        // skipped when the diamonds do not suffice.
        if (Offers::BuyCashBox(index, Format("shop_buy_cash{0}", index + 1))) Shop()->OnGetCash();
    }

    std::vector<Ref<GameObject>> items;
    FIELDS(items);
};

// Diamonds for money: an item for each product.
class PellixPellixShopPageDiamond : public PellixShopPagePaneCellItem {
    void OnCreate() override {
        for (int i = 0; i < Count(items); ++i) BuyButton(i)->OnClick(this, [this, i] { OnBuyClicked(i); });
    }

    void UpdateStates() override {
        for (int i = 0; i < Count(items); ++i) {
            // The text objects count from 1 too: item 0 holds "gem1_text". The at() call throws
            // for an item without a product id, before the unchecked access below.
            Offers::Part<Text>(*items[i], Format("gem{0}_text", i + 1))
                ->SetText(Offers::DiamondAmount(iapIdList.at(i)));
            Offers::ShowPrice(BuyButton(i), iapIdList[i]);
        }
    }

    void OnBuyClicked(int index) {
        Offers::PlayClick();
        // The diamond pop-up writes "shop_outside" to the same variable, so it is set anew on each
        // click, before the purchase starts.
        AnalyticsUtil::purchase_path = "shop_inside";
        PellixIAPManager::Instance()->Purchase(iapIdList.at(index));
    }

    Ref<Button> BuyButton(int index) const { return Offers::Part<Button>(*items[index], "PurchaseButton"); }

    std::vector<Ref<GameObject>> items;
    // Runs parallel to items: the first item sells "Diamond160", the second "Diamond500".
    std::vector<std::string> iapIdList{"Diamond160",  "Diamond500",  "Diamond1200",
                                       "Diamond2500", "Diamond6500", "Diamond14000"};
    FIELDS(items, iapIdList);
};

REGISTER_COMPONENT(PellixPellixShopPageCashs);
REGISTER_COMPONENT(PellixPellixShopPageDiamond);

}  // namespace Pellix
