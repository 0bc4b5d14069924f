/*
 * Turns the table figures of a facility level into the values the game uses, by adding the current
 * bonuses. GetDataValue checks the level, lets RawValue apply the formula and cuts negative
 * results to 0. District totals add these values at the saved levels, and cinema totals add either
 * the districts or the facilities at top level. Bonuses are looked up on each call, except that
 * the top-level totals are kept after the first.
 */
#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "data/settings/game_config.h"
#include "simulation/buffs/buff_manager.h"

// The one formula behind every figure of a facility, and the totals built on it.
namespace Cfg::IdleGame {
namespace {

using enum CollectBuffType;

// Unknow stands for no bonus and gives 0 without asking the manager, so the formulas can add a
// bonus that a district lacks.
float Buff(CollectBuffType type) {
    return type == Unknow ? 0 : Pellix::PellixBuffManager::Instance()->GetCollectBuff(type);
}

// The bonuses that belong to one kind of district.
struct DistrictBuffs {
    // The order matters: BuffsOf fills spending and cashier by position for the shops.
    CollectBuffType spending = Unknow, cashier = Unknow, traffic = Unknow, ticketPrice = Unknow;
};

// A single facility has no district and ends up with no bonuses of its own; the general ones, such
// as AllProfit, still apply.
DistrictBuffs BuffsOf(const DistrictData* district) {
    const DistrictType type = district ? district->Type : DistrictType::None;
    if (IsScreeningRoom(type)) {
        const int roomsBefore = ToInt(type) - ToInt(DistrictType::ScreeningRoom2D);
        // ScreeningRoom3D comes two after ScreeningRoom2D, so it gets ScreeningRoom1Profit + 2,
        // which is ScreeningRoom3Profit. This holds only while both enums keep these runs unbroken
        // and in step.
        return {.ticketPrice = static_cast<CollectBuffType>(ToInt(ScreeningRoom1Profit) + roomsBefore)};
    }
    switch (type) {
        case DistrictType::Plaza: return {.traffic = EntranceSquareTraffic};
        case DistrictType::TicketOffice: return {.cashier = TicketCenterEfficiency};
        case DistrictType::Concession: return {FoodCounterProfit, FoodCounterCashier};
        case DistrictType::Arcade: return {ArcadeHallProfit, ArcadeHallCashier};
        case DistrictType::VideoShop: return {SouvenirShopProfit, SouvenirShopCashier};
        case DistrictType::Bar: return {BarProfit, BarCashier};
        default: return {};
    }
}

// A step of 0 means the figure is missing, and the result is then 0 instead of a division by zero.
float TimesIn(float period, float step) { return step > 0 ? period / step : 0; }

// Most facilities lack most figures, and totals ask them all: only a figure that is there looks up its bonuses.
float RawValue(const FacilityData& facility, FacilityDataType type, int level) {
    using enum FacilityDataType;
    // Unchecked access: GetDataValue has to have verified the level first.
    const FacilityLevelInfo& info = facility.LevelInfo[level];
    const DistrictBuffs own = BuffsOf(facility.DistrictData());
    switch (type) {
        // Bonuses add up before they multiply: 0.5 and 0.2 on a tip of 100 give 170, not 180.
        case Tip: return info.Tip > 0 ? (Buff(AllProfit) + 1 + Buff(TipsProfit)) * info.Tip : 0;
        case Spending: return info.Spending > 0 ? (Buff(AllProfit) + 1 + Buff(own.spending)) * info.Spending : 0;
        // Here a bonus shortens the time: 0.25 turns 8 into 6.
        case QueueTime: return info.QueueTime > 0 ? info.QueueTime * (1 - Buff(own.cashier)) : 0;
        case Traffic: return info.Traffic > 0 ? info.Traffic * (1 + Buff(own.traffic)) : 0;
        case TicketPrice:
            if (info.TicketPrice <= 0) return 0;
            return (Buff(AllProfit) + 1 + Buff(AllScreeningRoomProfit) + Buff(own.ticketPrice)) * info.TicketPrice;
        case Efficiency:
            // Goes through GetDataValue so that the cashier bonus counts: a queue time of 5 in a
            // game hour of 60 real seconds gives 12.
            return TimesIn(Pellix::GameConfig::Instance()->RealSecsPerGameHour(),
                           facility.GetDataValue(QueueTime, level));
        case SpawnInterval: return TimesIn(60, facility.GetDataValue(Traffic, level));
        case CostPower: return info.CostPower;
        case Power: return info.Power;
        case UpCostCash: return info.UpCostCash;
        case UpCostTime: return info.UpCostTime;
        case UpCostDiamond: return info.UpCostDiamond;
        case UpCostGoldCoin: return info.UpCostGoldcoin;
        case Rating: return info.Rating;
        case ReduceQueueTime: return info.ReduceOtherQueueTime;
        // The negative mark for unlimited does not survive GetDataValue, which returns 0 for it.
        case Capacity: return info.Capacity;
        default: return 0;
    }
}

}  // namespace

float FacilityData::GetDataValue(FacilityDataType type, int level) const {
    // With an empty LevelInfo MaxLevel is -1, so this turns away any level.
    if (level < 0 || level > MaxLevel()) return 0;
    const float value = RawValue(*this, type, level);
    return value > 0 ? value : 0;
}

float DistrictData::GetDataValueCurLevel(FacilityDataType type) const {
    Pellix::DistrictRecordData& record = Pellix::PellixRecordManager::Data()->GetDistrictRecordDataByID(Id);
    // The main body comes first in the list; until it reaches level 1, the whole district counts
    // as 0.
    const bool isBuilt = !FacilityIds.empty() && record.GetFacilityLevel(FacilityIds.front()) >= 1;
    float sum = 0;
    for (const int id : FacilityIds) {
        const int level = record.GetFacilityLevel(id);
        if (isBuilt && level >= 1) sum += TableManager::GetFacilityDataById(id).GetDataValue(type, level);
    }
    // Rounds the sum, not its parts: 2.4 and 2.4 give 5, where rounding each would give 4.
    return type == FacilityDataType::Efficiency ? std::nearbyint(sum) : sum;
}

float LevelData::GetTotalDataValueCurLevel(FacilityDataType type) const {
    float total = 0;
    for (const DistrictData* district : districtList) total += district->GetDataValueCurLevel(type);
    return total;
}

float LevelData::GetTotalDataMaxValue(FacilityDataType type) const {
    // Tests for the entry, not its value, so a total of 0 is also remembered.
    const auto [entry, isFirstCall] = totalDataMaxValues.try_emplace(type, 0.0f);
    if (isFirstCall)
        for (const FacilityData* facility : facilityList)
            entry->second += facility->GetDataValue(type, facility->MaxLevel());
    return entry->second;
}

}  // namespace Cfg::IdleGame
