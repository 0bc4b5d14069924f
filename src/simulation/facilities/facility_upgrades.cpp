// What a facility's next level costs, and whether the player may have it.

#include "simulation/buffs/buff_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"

namespace Pellix {

int PellixFacilityController::GetNextLevel() const {
    return std::min(District->IsBuilding() ? Level : Level + 1, MaxLevel());
}

const FacilityLevelInfo& PellixFacilityController::GetNextLevelInfo() const {
    return TbFacilityData->LevelInfo.at(GetNextLevel());
}

int PellixFacilityController::ValueAt(FacilityDataType stat, int level) const {
    return TruncToInt(TbFacilityData->GetDataValue(stat, level));
}

int PellixFacilityController::PreDistrictId() const { return GetNextLevelInfo().PreDistrictId; }
int PellixFacilityController::PreDistrictLevel() const { return GetNextLevelInfo().PreDistrictLevel; }
int PellixFacilityController::UpRequireRank() const { return GetNextLevelInfo().PreRank; }
int PellixFacilityController::UpCostCash() const { return ValueAt(FacilityDataType::UpCostCash, GetNextLevel()); }
int PellixFacilityController::UpCostDiamond() const { return ValueAt(FacilityDataType::UpCostDiamond, GetNextLevel()); }
int PellixFacilityController::UpCostGoldCoin() const {
    return ValueAt(FacilityDataType::UpCostGoldCoin, GetNextLevel());
}
int PellixFacilityController::UpCostTime() const { return ValueAt(FacilityDataType::UpCostTime, GetNextLevel()); }
int PellixFacilityController::UpCostPower() const { return PowerNeededAt(GetNextLevel()); }

int PellixFacilityController::DiscountedUpCostCash() const {
    return PellixBuffManager::Instance()->ApplyCashDiscount(UpCostCash());
}

int PellixFacilityController::PowerNeededAt(int level) const {
    int power = ValueAt(FacilityDataType::CostPower, level);
    if (!IsMainBody || level != 1) return power;
    // A new building comes with its first parts.
    for (const auto& [id, part] : District->FacilityControllers)
        if (!part->IsMainBody && part->TbFacilityData->InitLevel > 0)
            power += part->ValueAt(FacilityDataType::CostPower, 1);
    return power;
}

bool PellixFacilityController::IsUpdateConditionEnough(bool ignoreCurrency) const {
    if (District->IsBuilding() || !IsUpdateDistrictLevelEnough()) return false;
    if (IsMainBody && !District->isAllFacilityMaxLevel()) return false;
    if (!IsUpdatePowerEnough() || !IsUpdateRankEnough()) return false;
    return ignoreCurrency || (IsUpdateCashEnough() && IsUpdateDiamondEnough() && IsUpdateGoldCoinEnough());
}

bool PellixFacilityController::IsUpdateDistrictLevelEnough() const {
    if (IsMaxLevel()) return false;
    const auto& required = PellixDistrictsManager::Current->DistrictControllers.at(PreDistrictId());
    const int finishedLevel = required->MainBodyController->Level - (required->IsBuilding() ? 1 : 0);
    return finishedLevel >= PreDistrictLevel();
}

bool PellixFacilityController::IsUpdatePowerEnough() const {
    if (IsMaxLevel()) return false;
    const float spare = CinemaTotal(FacilityDataType::Power) - CinemaTotal(FacilityDataType::CostPower);
    const float freed = TbFacilityData->GetDataValue(FacilityDataType::CostPower, Level);
    return freed + (spare - static_cast<float>(PowerNeededAt(Level + 1))) >= 0;
}

bool PellixFacilityController::IsUpdateRankEnough() const {
    return !IsMaxLevel() &&
           CinemaTotal(FacilityDataType::Rating) >= static_cast<float>(TbFacilityData->LevelInfo[Level + 1].PreRank);
}

bool PellixFacilityController::IsUpdateCashEnough() const {
    const int price = ValueAt(FacilityDataType::UpCostCash, Level + 1);
    return !IsMaxLevel() && PellixBuffManager::Instance()->ApplyCashDiscount(price) <= CinemaRecord().cash;
}

bool PellixFacilityController::IsUpdateDiamondEnough() const {
    return !IsMaxLevel() && ValueAt(FacilityDataType::UpCostDiamond, Level + 1) <= SaveRecord().diamond;
}

bool PellixFacilityController::IsUpdateGoldCoinEnough() const {
    return !IsMaxLevel() && ValueAt(FacilityDataType::UpCostGoldCoin, Level + 1) <= SaveRecord().goldCoin;
}

}  // namespace Pellix
