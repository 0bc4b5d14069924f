// What a facility's next level costs, and whether the player may have it.

#include "simulation/buffs/buff_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/facilities/upgrade_rules.h"
#include "simulation/game/current.h"

namespace Pellix {

namespace {

// The cinema in play's facilities are at their saved levels, and the save is what the rules read.
UpgradeRules InPlay() { return UpgradeRules::InPlay(SaveRecord(), CinemaRow()); }

}  // namespace

// During a construction Level is already the target, so nothing is added. With a maximum of 5,
// Level 2 at rest gives 3, Level 3 under construction gives 3, and Level 5 gives 5, which keeps
// the lookups below within the table.
int PellixFacilityController::GetNextLevel() const {
    return std::min(District->IsBuilding() ? Level : Level + 1, MaxLevel());
}

const FacilityLevelInfo& PellixFacilityController::GetNextLevelInfo() const {
    return TbFacilityData->LevelInfo.at(GetNextLevel());
}

// Table values may have fractions, which are cut off and not rounded: 12.9 counts as 12.
int PellixFacilityController::ValueAt(FacilityDataType stat, int level) const {
    return TruncToInt(TbFacilityData->GetDataValue(stat, level));
}

// At the top level these getters return that level's own row, so a caller who must know whether an
// upgrade exists has to ask IsMaxLevel.
int PellixFacilityController::PreDistrictId() const { return GetNextLevelInfo().PreDistrictId; }
int PellixFacilityController::PreDistrictLevel() const { return GetNextLevelInfo().PreDistrictLevel; }
int PellixFacilityController::UpRequireRank() const { return GetNextLevelInfo().PreRank; }
int PellixFacilityController::UpCostCash() const { return ValueAt(FacilityDataType::UpCostCash, GetNextLevel()); }
int PellixFacilityController::UpCostDiamond() const { return ValueAt(FacilityDataType::UpCostDiamond, GetNextLevel()); }
int PellixFacilityController::UpCostGoldCoin() const {
    return ValueAt(FacilityDataType::UpCostGoldCoin, GetNextLevel());
}
int PellixFacilityController::UpCostTime() const { return ValueAt(FacilityDataType::UpCostTime, GetNextLevel()); }
// Power comes from the upgrade rules and not straight from the table like the costs above.
int PellixFacilityController::UpCostPower() const { return PowerNeededAt(GetNextLevel()); }

// Uses the same discount call as IsUpdateCashEnough, so a change to how cash is discounted must
// reach both.
int PellixFacilityController::DiscountedUpCostCash() const {
    return PellixBuffManager::Instance()->ApplyCashDiscount(UpCostCash());
}

// The rules are built anew at each call from the current save record and cinema row, so nothing
// here has to be refreshed after a level change.
int PellixFacilityController::PowerNeededAt(int level) const { return InPlay().PowerNeededAt(*TbFacilityData, level); }

// The rules' own conditions come first and hold in either case; ignoreCurrency skips only the
// cash, diamond and gold coin checks.
bool PellixFacilityController::IsUpdateConditionEnough(bool ignoreCurrency) const {
    if (!InPlay().IsConditionEnough(*TbFacilityData)) return false;
    return ignoreCurrency || (IsUpdateCashEnough() && IsUpdateDiamondEnough() && IsUpdateGoldCoinEnough());
}

bool PellixFacilityController::IsUpdateDistrictLevelEnough() const {
    return InPlay().IsDistrictLevelEnough(*TbFacilityData);
}

bool PellixFacilityController::IsUpdatePowerEnough() const { return InPlay().IsPowerEnough(*TbFacilityData); }

bool PellixFacilityController::IsUpdateRankEnough() const { return InPlay().IsRankEnough(*TbFacilityData); }

// Cash is kept by the cinema in play, while diamonds and gold coins below belong to the whole
// save. Having exactly the discounted price is enough.
bool PellixFacilityController::IsUpdateCashEnough() const {
    const int price = ValueAt(FacilityDataType::UpCostCash, Level + 1);
    return !IsMaxLevel() && PellixBuffManager::Instance()->ApplyCashDiscount(price) <= CinemaRecord().cash;
}

// At the top level this is false before the table is asked for a level beyond the last. Diamonds
// and gold coins get no discount.
bool PellixFacilityController::IsUpdateDiamondEnough() const {
    return !IsMaxLevel() && ValueAt(FacilityDataType::UpCostDiamond, Level + 1) <= SaveRecord().diamond;
}

bool PellixFacilityController::IsUpdateGoldCoinEnough() const {
    return !IsMaxLevel() && ValueAt(FacilityDataType::UpCostGoldCoin, Level + 1) <= SaveRecord().goldCoin;
}

}  // namespace Pellix
