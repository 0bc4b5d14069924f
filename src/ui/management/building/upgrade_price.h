#pragma once

#include <string>

#include "data/config/enums.h"
#include "engine/core/ref.h"
#include "engine/ui/forward.h"

namespace Pellix {

class PellixFacilityController;

// What a facility's next level costs. A level is paid in one currency: gold coins, else diamonds, else cash.
struct UpgradePrice {
    static UpgradePrice Of(const PellixFacilityController& facility);

    bool IsCash() const { return currency == FacilityDataType::UpCostCash; }
    bool IsDiscounted() const;
    // With the currency's icon in front.
    std::string ToText() const;
    std::string ToDiscountedText() const;

    FacilityDataType currency{};
    int amount = 0;
};

// A button with a price, and the one that stands in for it while cash is discounted.
struct PriceButtons {
    void Show(const UpgradePrice& price, bool visible, bool pressable) const;

    Ref<Button> button;
    Ref<Text> costText;
    Ref<Button> discountButton;
    Ref<Text> originalCostText, discountCostText;
};

enum class CashDiscount : bool { Ignore, Apply };

// Pays for the facility's next level, stores it and returns it. Building or applying it is up to the caller.
int BuyNextLevel(const PellixFacilityController& facility, CashDiscount discount = CashDiscount::Apply);

}  // namespace Pellix
