/*
 * Works out income multipliers and cash discounts from the save record, the current cinema's
 * record and the config tables. Assistant perks are first folded into totals in the save record by
 * SynBuffValues, and the permanent ratios then only read those totals. Temporary boosts are looked
 * up at each call, so they need no clean-up here when they end. Bonuses from elite managers and
 * collection items are summed on demand, except the offline time, which SynBuffValues also stores.
 */
#include "simulation/buffs/buff_manager.h"

#include "simulation/game/current.h"

namespace Pellix {
namespace {

constexpr float kPercent = 0.01f;

// The x of an assistant's effect.
enum class Perk { OfflineHours = 1, Profit, CoinCapacity, CoinSpeed, AutoCollect, CashDiscount, NoAds, Builder };

// Adds to what the record already holds, so the totals must be reset before a full pass. An amount
// of 50 for Profit adds 0.5.
void Apply(Perk perk, float amount, RecordData& record) {
    switch (perk) {
        case Perk::OfflineHours: record.maxOffLineDuration += TruncToInt(amount); break;
        case Perk::Profit: record.exProfitPermanent += amount * kPercent; break;
        case Perk::CoinCapacity: record.goldCoinCapacityAdd += amount * kPercent; break;
        case Perk::CoinSpeed: record.goldCoinProfitAdd += amount * kPercent; break;
        case Perk::CashDiscount: record.cashDiscountPermanent += amount * kPercent; break;
        case Perk::NoAds: record.isNoAds = true; break;
        case Perk::Builder: record.AddBuildingWorkerMaxCount(1); break;
        case Perk::AutoCollect:
            record.isAutoCollectGoldCoin = true;
            record.durationAutoCollectGoldCoin = amount;
            break;
    }
}

// For an elite manager or a collection item.
float BonusOf(const auto& row, const auto& owned) {
    // A locked item or a row without values gives nothing; the empty check also keeps the clamp
    // below from getting an upper bound of -1.
    if (!owned.isUnlock || row.BuffValue.empty()) return 0;
    // A level past the end of the row uses its last value: level 7 with five values reads index 4.
    return row.BuffValue[std::clamp(owned.level, 0, Count(row.BuffValue) - 1)];
}

}  // namespace

// The parts are added, not multiplied: a permanent ratio of 1.5, a boost of 100 percent and an
// acceleration of 2 give 4.5.
float PellixBuffManager::GetProfitRatioTotal() const {
    const float boost = CinemaRecord().IsBoostProfit() ? static_cast<float>(Rules().BoostProfitPercent) * kPercent : 0;
    return GetProfitPermanentRatio() + boost + GetProfitSuperAccelerationRatio();
}

float PellixBuffManager::GetProfitPermanentRatio() const { return 1 + SaveRecord().exProfitPermanent; }

float PellixBuffManager::GetProfitSuperAccelerationRatio() const {
    if (!CinemaRecord().IsSuperAccelerating()) return 0;
    return TableManager::TbSuperAcceleration().GetById(CinemaRecord().superAccelerationId).BuffValue;
}

float PellixBuffManager::GetCashDiscountTotal() const {
    return (CinemaRecord().IsAdCashDiscount() ? Rules().CashDiscountPercent : 0) + GetCashDiscountPermanentRatio();
}

float PellixBuffManager::GetCashDiscountPermanentRatio() const { return SaveRecord().cashDiscountPermanent; }

// With a discount of 0.25, a cost of 200 becomes 150. A discount above 1 would make the price
// negative, so it stops at 0.
int PellixBuffManager::ApplyCashDiscount(int cost) const {
    const float discount = GetCashDiscountTotal();
    return discount > 0 ? std::max(0, RoundToInt(static_cast<float>(cost) * (1 - discount))) : cost;
}

float PellixBuffManager::GetCollectBuff(CollectBuffType type) const {
    RecordData& record = SaveRecord();
    float sum = 0;
    for (const EliteManagerData& row : TableManager::TbEliteManager().DataList())
        if (row.BuffType == ToInt(type)) sum += BonusOf(row, record.GetEliteManagerRecordData(row.Id));
    for (const CollectionData& row : TableManager::TbCollection().DataList())
        if (row.BuffType == ToInt(type)) sum += BonusOf(row, record.GetCollectionRecordData(row.Id));
    return sum;
}

void PellixBuffManager::SynBuffValues() {
    RecordData& record = SaveRecord();
    // Back to the base values first, since the perks are added on top; otherwise each further call
    // would count every assistant again.
    record.exProfitPermanent = record.goldCoinCapacityAdd = record.goldCoinProfitAdd = record.cashDiscountPermanent = 0;
    record.maxOffLineDuration = record.BuildingWorkerMaxCount = 1;
    for (const int id : record.Assistants) {
        const Vec2 effect = TableManager::TbAssistant().GetById(id).Effect;
        Apply(static_cast<Perk>(RoundToInt(effect.x)), effect.y, record);
    }
    // Comes after the reset and the assistants, so both sources add up in one duration.
    record.maxOffLineDuration += RoundToInt(GetCollectBuff(CollectBuffType::OfflineMaxTime));
}

}  // namespace Pellix
