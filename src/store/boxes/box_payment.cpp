/*
 * Checks the player's balance, takes the price of a box from the save record and reports diamond
 * and gold spending to analytics. Drawing the movie is left to the callers, who present or
 * continue the open box page on a true answer; that page then saves the record.
 */
#include "store/boxes/box_payment.h"

#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"

namespace Pellix {

const PellixStoreConfig::GachaBox& BoxPayment::Box(int index) {
    // An index outside the settings throws here, before any payment is made.
    return PellixStoreConfig::Instance()->GahcaBoxes.at(index);
}
int BoxPayment::KeysFor(int index) { return SaveRecord().GetKeyCount(Box(index).keyType); }

bool BoxPayment::WithKey(int index) {
    if (KeysFor(index) <= 0) return false;
    SaveRecord().AddKeyCount(Box(index).keyType, -1);
    return true;
}

bool BoxPayment::WithDiamonds(int index) {
    const int price = Box(index).diamond;
    // A balance equal to the price is enough.
    if (SaveRecord().diamond < price) return false;
    PellixUIManager::ConfirmDiamondUse(price);
    AnalyticsUtil::OnDiamondGachaBox(index);
    // Analytics counts boxes from one, so index 0 is reported as open_shop_box1.
    AnalyticsUtil::EasDiamondUse(price, Format("open_shop_box{0}", index + 1));
    return true;
}

bool BoxPayment::WithGoldCoins(int index) {
    const int price = Box(index).goldCoin;
    if (SaveRecord().goldCoin < price) return false;
    SaveRecord().AddGoldCoin(-price);
    AnalyticsUtil::EasGoldCoinUse(price, "open_shop_classicbox");
    return true;
}

bool BoxPayment::WithFreeBox() {
    if (!SaveRecord().IsFreeBoxReady()) return false;
    SaveRecord().AddFreeBoxCount(-1);
    SaveRecord().SynOpenBoxTime();
    return true;
}

}  // namespace Pellix
