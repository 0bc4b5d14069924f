/*
 * Draws and sells the offers that the shop's cells and the pop-ups share. ShowCashBox and
 * BuyCashBox look up the same configured box and value it with CashIn, so what is shown and what
 * is paid out follow one rule. ShowPrice and DiamondAmount serve the products sold for money,
 * whose purchase is left to the caller.
 */
#include "store/shop/offers.h"

#include "data/config/table_extensions.h"
#include "data/settings/audio_config.h"
#include "data/settings/store_config.h"
#include "data/settings/ui_config.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "store/purchases/iap_manager.h"

namespace Pellix {

namespace {

// A box holds minutes of profit, not a sum. The cash is worked out again at the purchase and may
// differ from the figure drawn earlier if the profit has changed since.
int CashIn(const PellixStoreConfig::CashBox& box) {
    return PellixDistrictsManager::Current->GetTotalProfitByRealTime(static_cast<float>(box.minute));
}

}  // namespace

void Offers::PlayClick() { AudioManager::PlaySound(AudioConfig::Instance()->ClickUI); }

std::string Offers::Countdown(TimeSpan left) { return PellixUIManager::GetCDStringMin(std::max(left, TimeSpan{})); }

void Offers::SayThanks() {
    PellixUIManager::CommonPopSingle(Loc::GetText("Common_Tips_PurchaseSuccessfully"), {}, "",
                                     UIConfig::Instance()->GetSpriteByName("haoping_th_2"));
}

void Offers::ShowPrice(const Ref<Button>& button, const std::string& iapId) {
    const std::string price = PellixIAPManager::GetPriceStr(iapId);
    button->Find("circel")->SetActive(price.empty());
    button->Find("text")->SetActive(!price.empty());
    button->Find<Text>("text")->SetText(price);
}

// Reads the y of the pack's first reward, so the diamonds must come first in its list. The id
// needs a row in the gift pack table, since the result is used without a check; a row with no
// rewards makes at() throw.
std::string Offers::DiamondAmount(const std::string& iapId) {
    return Format("x{0}", RoundToInt(TableExtensions::GetByIapId(TableManager::TbGiftPack(), iapId)->Rewards.at(0).y));
}

Ref<Text> Offers::ShowCashBox(const GameObject& item, int boxIndex) {
    const PellixStoreConfig::CashBox& box = PellixStoreConfig::Instance()->CashBoxes.at(boxIndex);
    Part<Text>(item, "GemButton/layout/text")->SetText(box.cost);
    Part<Text>(item, "bg_cash/pane_cash/coin_text")->SetText(PellixUIManager::GetMoneyStr(CashIn(box)));
    // Having exactly the cost is enough: a box for 100 can be bought with 100 diamonds.
    PellixUIManager::ChangeYellowButtonTextColorInteractable(Part<Button>(item, "GemButton"),
                                                             SaveRecord().diamond >= box.cost);
    // A discount of 0 hides the badge, but its text is returned all the same, so callers can set
    // it without a check.
    item.FindDescendant("iconDiscount")->SetActive(box.discount > 0);
    return Part<Text>(item, "iconDiscount/textDiscount");
}

bool Offers::BuyCashBox(int boxIndex, const std::string& source) {
    const PellixStoreConfig::CashBox& box = PellixStoreConfig::Instance()->CashBoxes.at(boxIndex);
    // Tested again at the click, before anything changes, so a refused purchase leaves the record
    // as it was.
    if (SaveRecord().diamond < box.cost) return false;
    PellixUIManager::ConfirmDiamondUse(box.cost);
    const int cash = CashIn(box);
    // As a gift, so that the office's cap cannot swallow what was paid for.
    CinemaRecord().AddCash(cash, true);
    // Saved right here, unlike the grants in Goods, which leave saving to their caller. Payment
    // and cash thus go into one save.
    PellixRecordManager::Instance()->Save();
    AnalyticsUtil::EasDiamondUse(box.cost, source);
    AnalyticsUtil::EasCashGet(cash, source);
    return true;
}

}  // namespace Pellix
