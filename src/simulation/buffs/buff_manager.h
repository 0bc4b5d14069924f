#pragma once

#include "framework/core/singleton.h"

namespace Cfg::IdleGame {
enum class CollectBuffType : int;
}

namespace Pellix {

// The multipliers and discounts that boosts, assistants, elite managers and collection items give.
class PellixBuffManager : public Singleton<PellixBuffManager> {
public:
    // What every income is multiplied by.
    float GetProfitRatioTotal() const;
    float GetProfitPermanentRatio() const;
    float GetProfitSuperAccelerationRatio() const;
    float GetCashDiscountTotal() const;
    float GetCashDiscountPermanentRatio() const;
    // A cash price as it is charged.
    int ApplyCashDiscount(int cost) const;
    float GetCollectBuff(CollectBuffType type) const;
    // Writes the owned assistants' perks into the record, without saving.
    void SynBuffValues();
};

}  // namespace Pellix
