/*
 * Answers upgrade questions by deriving every level from the save through LevelOf, then testing
 * the table row of the level that comes next. IsConditionEnough joins the separate tests. When a
 * time is set, levels and constructions are read as they would stand after loading; without one,
 * the save is taken as it is. Rating and spare power are summed once and kept, so an instance
 * should not outlive a change to the save.
 */
#include "simulation/facilities/upgrade_rules.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "data/config/table_manager.h"
#include "data/save/record_data.h"

namespace Pellix {

namespace {

const DistrictRecordData* RecordOf(const RecordData& save, const DistrictData& district) {
    return save.districtRecordData.Find(district.Id);
}

int CostPowerAt(const FacilityData& facility, int level) {
    return TruncToInt(facility.GetDataValue(FacilityDataType::CostPower, level));
}

}  // namespace

// A missing record or entry reads as level 0, and a saved level beyond the table is cut to
// MaxLevel. Only with a time set can the result be raised to InitLevel.
int UpgradeRules::LevelOf(const FacilityData& facility) const {
    const DistrictData& district = *facility.DistrictData();
    const DistrictRecordData* record = RecordOf(save, district);
    const int* saved = record ? record->facilitiesLevel.Find(facility.Id) : nullptr;
    // As a cinema's districts take their saved levels when it loads.
    const int level = std::clamp(saved ? *saved : 0, 0, facility.MaxLevel());
    if (!now || level >= facility.InitLevel) return level;
    // Loading also gives a main body its first level, and a part its own once the district it waits on is there.
    if (IsMainBody(facility)) return facility.InitLevel;
    const FacilityLevelInfo& info = facility.LevelInfo.at(level);
    const DistrictData& required = TableManager::TbDistricts().GetById(info.PreDistrictId);
    const FacilityData& requiredBody = TableManager::GetFacilityDataById(required.FacilityIds.front());
    // The recursion stops quickly, because a main body returns before it reaches this step.
    return LevelOf(requiredBody) >= info.PreDistrictLevel ? facility.InitLevel : level;
}

bool UpgradeRules::IsBuilding(const DistrictData& district) const {
    const DistrictRecordData* record = RecordOf(save, district);
    if (!record || record->pellixDistrictState != PellixDistrictState::Building) return false;
    // In play the Building state alone decides. Otherwise the completion time counts too, and a
    // construction due exactly now reads as ended.
    return !now || *now < record->BuildCompleteTime;
}

int UpgradeRules::FinishedLevelOf(const DistrictData& district) const {
    const FacilityData& body = TableManager::GetFacilityDataById(district.FacilityIds.front());
    // The saved level already includes the one under construction: a body saved at 3 while
    // building counts as 2 for whatever depends on it.
    return LevelOf(body) - (IsBuilding(district) ? 1 : 0);
}

int UpgradeRules::NextLevelOf(const FacilityData& facility) const {
    const int level = LevelOf(facility);
    // From level 3 this gives 4, or 3 while the district is being built, and never more than
    // MaxLevel.
    return std::min(IsBuilding(*facility.DistrictData()) ? level : level + 1, facility.MaxLevel());
}

float UpgradeRules::Total(FacilityDataType stat) const {
    float total = 0;
    for (const DistrictData* district : cinema.DistrictList()) {
        // Parts add nothing while their main body is below level 1, whatever level they have saved
        // themselves.
        if (district->FacilityIds.empty() ||
            LevelOf(TableManager::GetFacilityDataById(district->FacilityIds.front())) < 1)
            continue;
        float sum = 0;
        for (const int id : district->FacilityIds) {
            const FacilityData& facility = TableManager::GetFacilityDataById(id);
            if (const int level = LevelOf(facility); level >= 1) sum += facility.GetDataValue(stat, level);
        }
        // Efficiency is rounded per district before it is added: two districts at 1.4 give 2,
        // where rounding the grand total of 2.8 would give 3.
        total += stat == FacilityDataType::Efficiency ? std::nearbyint(sum) : sum;
    }
    return total;
}

float UpgradeRules::Rating() const {
    if (!rating) rating = Total(FacilityDataType::Rating);
    return *rating;
}

float UpgradeRules::SparePower() const {
    if (!sparePower) sparePower = Total(FacilityDataType::Power) - Total(FacilityDataType::CostPower);
    return *sparePower;
}

bool UpgradeRules::IsMainBody(const FacilityData& facility) const {
    return facility.DistrictData()->FacilityIds.front() == facility.Id;
}

bool UpgradeRules::IsDistrictLevelEnough(const FacilityData& facility) const {
    // Tested first because a facility at its top level has no next row to ask about.
    if (LevelOf(facility) >= facility.MaxLevel()) return false;
    const FacilityLevelInfo& next = facility.LevelInfo.at(NextLevelOf(facility));
    return FinishedLevelOf(TableManager::TbDistricts().GetById(next.PreDistrictId)) >= next.PreDistrictLevel;
}

int UpgradeRules::PowerNeededAt(const FacilityData& facility, int level) const {
    int power = CostPowerAt(facility, level);
    // Only the step to level 1 of a main body includes parts, namely those with an InitLevel above
    // 0. A body taking 10 with two such parts taking 3 and 4 needs 17.
    if (!IsMainBody(facility) || level != 1) return power;
    for (const int id : facility.DistrictData()->FacilityIds) {
        const FacilityData& part = TableManager::GetFacilityDataById(id);
        if (part.Id != facility.Id && part.InitLevel > 0) power += CostPowerAt(part, 1);
    }
    return power;
}

bool UpgradeRules::IsPowerEnough(const FacilityData& facility) const {
    const int level = LevelOf(facility);
    if (level >= facility.MaxLevel()) return false;
    // Spare power already has the present level's cost taken off, so that cost is given back
    // before the next is charged. With 5 spare, 10 in use and 14 needed, 10 + 5 - 14 leaves 1,
    // which is enough.
    const float freed = facility.GetDataValue(FacilityDataType::CostPower, level);
    return freed + (SparePower() - static_cast<float>(PowerNeededAt(facility, level + 1))) >= 0;
}

bool UpgradeRules::IsRankEnough(const FacilityData& facility) const {
    const int level = LevelOf(facility);
    // Looks one above the saved level even during a construction, unlike NextLevelOf.
    return level < facility.MaxLevel() && Rating() >= static_cast<float>(facility.LevelInfo[level + 1].PreRank);
}

bool UpgradeRules::IsAllFacilityMaxLevel(const DistrictData& district) const {
    // Skips the main body, which stands first in the list. Only the level condition is asked, so a
    // part held back by power or rating still counts as able to go higher.
    for (const int id : district.FacilityIds | std::views::drop(1))
        if (IsDistrictLevelEnough(TableManager::GetFacilityDataById(id))) return false;
    return true;
}

bool UpgradeRules::IsConditionEnough(const FacilityData& facility) const {
    const DistrictData& district = *facility.DistrictData();
    // Ruling out a construction here makes NextLevelOf equal to the level plus one, so the tests
    // below all judge the same row.
    if (LevelOf(facility) >= facility.MaxLevel() || IsBuilding(district) || !IsDistrictLevelEnough(facility))
        return false;
    if (IsMainBody(facility) && !IsAllFacilityMaxLevel(district)) return false;
    return IsPowerEnough(facility) && IsRankEnough(facility);
}

}  // namespace Pellix
