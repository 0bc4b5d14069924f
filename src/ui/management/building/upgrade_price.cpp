/*
 * Chooses the one currency a facility's next level is paid in, writes its price for the buttons
 * and makes the payment. UpgradePrice::Of is the common source for display and charge, so both
 * agree on the currency. Discounts apply to cash alone.
 */
#include "ui/management/building/upgrade_price.h"

#include "data/settings/ui_config.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/buffs/buff_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"

namespace Pellix {
namespace {

// A fraction, not a percentage: 0.25 takes a quarter off.
float Discount() { return PellixBuffManager::Instance()->GetCashDiscountTotal(); }

std::string IconOf(FacilityDataType currency) {
    return UIConfig::Instance()->GetFacilityPropertyRichTextIcon(currency, false, " ");
}

}  // namespace

UpgradePrice UpgradePrice::Of(const PellixFacilityController& facility) {
    using enum FacilityDataType;
    // Gold coins are tried before diamonds. Each needs both a positive amount and an entry in the
    // facility's data; otherwise the price falls back to cash, even when that amount is zero.
    for (const UpgradePrice price : {UpgradePrice{UpCostGoldCoin, facility.UpCostGoldCoin()},
                                     UpgradePrice{UpCostDiamond, facility.UpCostDiamond()}})
        if (price.amount > 0 && facility.TbFacilityData->HasDataType(price.currency)) return price;
    return {UpCostCash, facility.UpCostCash()};
}

bool UpgradePrice::IsDiscounted() const { return IsCash() && Discount() > 0; }

std::string UpgradePrice::ToText() const {
    return IconOf(currency) +
           (IsCash() ? PellixUIManager::GetMoneyStr(amount) : PellixUIManager::GetDiamondStr(amount));
}

// The tag drops the fraction, while the charge is rounded.
std::string UpgradePrice::ToDiscountedText() const {
    // With a discount of 0.25, 1001 becomes 750.75 and the tag reads 750, where rounding gives
    // 751. A discount above 1 would turn the price negative, so it stops at 0.
    return UpgradePrice{currency, std::max(0, TruncToInt(static_cast<float>(amount) * (1 - Discount())))}.ToText();
}

void PriceButtons::Show(const UpgradePrice& price, bool visible, bool pressable) const {
    button->SetActive(visible && !price.IsDiscounted());
    discountButton->SetActive(visible && price.IsDiscounted());
    // Both buttons and all three texts are updated, including those on the hidden button, so
    // neither holds an old price when it next appears.
    for (const Ref<Button>& each : {button, discountButton})
        PellixUIManager::ChangeGreenButtonTextColorInteractable(each, pressable);
    costText->SetText(price.ToText());
    originalCostText->SetText(price.ToText());
    discountCostText->SetText(price.ToDiscountedText());
}

// Nothing here checks that the player can afford the level; the caller must have done so. The
// discount argument affects cash only, as diamonds and gold coins are charged at the full amount.
int BuyNextLevel(const PellixFacilityController& facility, CashDiscount discount) {
    const UpgradePrice price = UpgradePrice::Of(facility);
    // Worked out for the other currencies too, because the level-up report below takes all three
    // costs.
    const int cash = discount == CashDiscount::Apply ? facility.DiscountedUpCostCash() : facility.UpCostCash();
    if (price.IsCash()) {
        CinemaRecord().AddCash(-cash, false);
    } else if (price.currency == FacilityDataType::UpCostDiamond) {
        SaveRecord().AddDiamond(-price.amount);
    } else {
        SaveRecord().AddGoldCoin(-price.amount);
        AnalyticsUtil::EasGoldCoinUse(price.amount, "upgrade_item");
    }

    const int level = facility.Level + 1;
    facility.District->Record->SetFacilityLevel(facility.FacilityId, level);
    AnalyticsUtil::OnLevelUp(facility.IsMainBody, facility.District->TbDistrictData->Type, facility.Type(), level, cash,
                             facility.UpCostDiamond(), facility.UpCostGoldCoin());
    return level;
}

}  // namespace Pellix
