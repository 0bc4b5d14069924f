/*
 * Holds the loaded cinema's districts and facilities by id, updates the active districts each
 * frame, and adds up what they earn. Init has to reach its end before OnUpdate does anything,
 * because the districts are set up over several frames. The profit figures build on each other:
 * tips, sales and screening rooms make the daily profit, the hourly one is that divided by 24, and
 * the cash rewards follow from these. They are worked out anew on each call.
 */
#include "simulation/districts/districts_manager.h"

#include "engine/core/log.h"
#include "engine/render/world_text.h"
#include "engine/scene/registry.h"
#include "engine/text/format.h"
#include "framework/core/build_config.h"
#include "framework/debug/debug_gui.h"
#include "framework/debug/gm_manager.h"
#include "simulation/buffs/buff_manager.h"
#include "simulation/buildings/single_facility.h"
#include "simulation/districts/district_controller.h"
#include "simulation/facilities/construction.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixDistrictsManager);

namespace {

constexpr float kHoursPerDay = 24;
constexpr int kSeatsPerShow = 20;
// The first cinema's eight rooms share the first one's effect.
constexpr int kFirstRoomMainBody = 1012001, kLastRoomMainBody = 1019001, kIdsPerDistrict = 1000;

float ProfitRatio() { return PellixBuffManager::Instance()->GetProfitRatioTotal(); }

float DistrictTotal(DistrictType type, FacilityDataType stat) {
    return CinemaRow().GetDataByType(type)->GetDataValueCurLevel(stat);
}

// The extra cash is scale x profit^(1 + exponent).
struct ExCashCurve {
    float scale = 9, exponent = -0.32f;
};

// Steps are tried from the last to the first, so they must ascend by MinValue for the highest one
// reached to win. With minimums of 0, 100 and 1000, a profit of 500 takes the step at 100. A level
// without a row uses the row of level 1, and a profit below all steps uses the default curve.
ExCashCurve FindExCashCurve(float dailyProfit) {
    const int levelId = SaveRecord().currentGameLevelID;
    const ExCashData* row = TableManager::TbExCash().GetOrDefault(levelId);
    if (!row) {
        Log::Error(
            Format(" DistrictsManager GetTotalProfitForExCash, TbExCash ExcashInfo is null! level:{0} ", levelId));
        row = TableManager::TbExCash().GetOrDefault(1);
    }
    if (!row) return {};
    const auto step = std::find_if(row->ExcashInfo.rbegin(), row->ExcashInfo.rend(),
                                   [&](const auto& each) { return dailyProfit >= static_cast<float>(each.MinValue); });
    return step == row->ExcashInfo.rend() ? ExCashCurve{} : ExCashCurve{step->K1, step->K2};
}

}  // namespace

void PellixDistrictsManager::OnCreate() {
    Current = this;
    if (BuildConfig::IsDebug()) GMManager::OnDrawInstruct.Add(this, &PellixDistrictsManager::RegisterGMHelper);
}

Task<> PellixDistrictsManager::Init() {
    DistrictControllers.clear();
    for (const auto& district : Object().GetComponentsInChildren<PellixDistrictController>()) {
        // A district with id 0 is destroyed and does not enter the map, so loops over the map need
        // not expect one.
        if (district->districtId == 0) {
            district->Object().Destroy();
            continue;
        }
        if (!DistrictControllers.Insert(district->districtId, district))
            throw ContentError(Format("two districts have the id {0}", district->districtId));
        district->Init();
        // One district a frame keeps the loading screen moving.
        co_await NextFrame();
    }
    UpdateCinemaName();
    isInitted = true;
}

void PellixDistrictsManager::OnUpdate() {
    // Init gives up control after each district, so frames pass while the map is half filled;
    // isInitted keeps them from updating districts.
    if (!isInitted || !PellixGameLevelManager::isLevelLoaded) return;
    for (const auto& [id, district] : DistrictControllers)
        if (district->IsActiveSelf()) district->ManualUpdate();
}

void PellixDistrictsManager::UpdateCinemaName() {
    if (cinemaName) cinemaName->SetText(SaveRecord().cinemaName);
}

Ref<PellixBuildMainEffectController> PellixDistrictsManager::GetBuildMainByFacilityId(int facilityId) const {
    // 1013001 lies in the range and leaves a remainder of 1, so it becomes 1012001; 1013002 leaves
    // 2 and is looked up as it is.
    if (facilityId >= kFirstRoomMainBody && facilityId <= kLastRoomMainBody && facilityId % kIdsPerDistrict == 1)
        facilityId = kFirstRoomMainBody;
    for (const auto& effect : pellixBuildMainEffectController)
        if (effect->FacilityId == facilityId) return effect;
    return {};
}

int PellixDistrictsManager::GetBuiltFacilityCount(FacilityType type) const {
    int count = 0;
    for (const auto& [id, facility] : FacilityControllers) count += facility->Type() == type && facility->Level > 0;
    return count;
}

int PellixDistrictsManager::GetHallPassengerCount() const {
    int count = 0;
    for (const auto& [id, facility] : FacilityControllers)
        if (facility->CanEnterScreeningRoom) count += facility->TotalCustomerCount();
    return count;
}

int PellixDistrictsManager::GetAllBuildingInBuilding() const {
    int count = 0;
    for (const auto& [id, district] : DistrictControllers) count += district->IsBuilding();
    return count;
}

Ref<PellixDistrictController> PellixDistrictsManager::GetMinBuildingTimeBuilding() const {
    Ref<PellixDistrictController> first;
    for (const auto& [id, district] : DistrictControllers) {
        if (!district->IsBuilding()) continue;
        // On equal times the later district in the map's order wins, because the comparison
        // includes equality.
        if (!first || district->Record->BuildCompleteTime <= first->Record->BuildCompleteTime) first = district;
    }
    return first;
}

int PellixDistrictsManager::UpCostTimeToDiamond(float seconds) {
    // Rounds up, so a started diamond is charged in full: at 2 a minute, 100 seconds come to 3.33
    // and cost 4.
    return CeilToInt(seconds / 60 * static_cast<float>(Rules().UpCostTimeToDiamond));
}

void PellixDistrictsManager::UpdateAllFacilityToMaxLevel() {
    constexpr int kLongerThanAnyConstruction = 100'000'000;
    for (const auto& [id, district] : DistrictControllers) {
        // Building only starts the construction; the speed-up after it is what ends it. Main
        // bodies go first, and the second loop then raises the facilities that are still below
        // their own maximum.
        if (!district->MainBodyController->IsMaxLevel()) district->Building(district->MainBodyController->MaxLevel());
        district->BuildingSpeedUp(kLongerThanAnyConstruction);
    }
    for (const auto& [id, facility] : FacilityControllers)
        if (!facility->IsMaxLevel()) facility->District->UpdateFacility(id, facility->MaxLevel());
}

float PellixDistrictsManager::GetTotalTipsPerHour() const {
    const float singles = PellixSingleFacilityManager::Instance()->GetFacilitiesTipTotal();
    // The single facilities' tips are added before the ratio is applied, so buffs raise both.
    return (CinemaTotal(FacilityDataType::Tip) + singles) * ProfitRatio();
}

float PellixDistrictsManager::GetTotalTipsPerDay() const { return GetTotalTipsPerHour() * kHoursPerDay; }

float PellixDistrictsManager::GetTotalSalesIncomePerDay() const {
    float perHour = 0;
    // Spending times Efficiency is a district's hourly income: 5 times 12 at a ratio of 1.5 gives
    // 90 an hour and 2160 a day.
    for (const DistrictData* district : CinemaRow().DistrictList())
        perHour += district->GetDataValueCurLevel(FacilityDataType::Spending) *
                   district->GetDataValueCurLevel(FacilityDataType::Efficiency);
    return perHour * ProfitRatio() * kHoursPerDay;
}

float PellixDistrictsManager::GetTotalScreeningRoomProfitPerDay() const {
    float sum = 0;
    for (const PellixScreeningRoomInfo& room : PellixScreeningRoomsManager::Current->Rooms())
        sum += static_cast<float>(room.EstimateDailyIncome());
    return sum;
}

float PellixDistrictsManager::GetTotalProfitPerDay() const {
    return GetTotalTipsPerDay() + GetTotalSalesIncomePerDay() + GetTotalScreeningRoomProfitPerDay();
}

float PellixDistrictsManager::GetTotalProfitPerHour() const { return GetTotalProfitPerDay() / kHoursPerDay; }

float PellixDistrictsManager::GetCustomerTrafficPerHour() const {
    return DistrictTotal(DistrictType::Plaza, FacilityDataType::Traffic);
}

float PellixDistrictsManager::GetCustomerTrafficPerDay() const { return GetCustomerTrafficPerHour() * kHoursPerDay; }

float PellixDistrictsManager::GetTotalTicketPerDay() const {
    // The fraction is dropped from the hourly figure, before the day is formed: 10.9 an hour gives
    // 240, not 261.
    return std::trunc(DistrictTotal(DistrictType::TicketOffice, FacilityDataType::Efficiency)) * kHoursPerDay;
}

float PellixDistrictsManager::GetTotalScreeningRoomCustomerPerDay() const {
    // Counts 20 customers for each scheduled show, whatever the size of its room.
    return static_cast<float>(PellixMoviesManager::Instance()->GetScheduledMovieCount() * kSeatsPerShow);
}

int PellixDistrictsManager::GetTotalProfitByRealTime(float minute) const {
    return RoundToInt(GetTotalProfitPerHour() * minute);
}

int PellixDistrictsManager::GetTotalProfitForExCash() const {
    const float day = GetTotalProfitPerDay();
    // Zero raised to a negative exponent is infinite, so a cinema without profit has to leave
    // here.
    if (day <= 0) return 0;
    const ExCashCurve curve = FindExCashCurve(day);
    // On the default curve a profit of 10000 gives 9 x 10000^0.68, about 4723, unless ADExCashMax
    // is lower.
    return RoundToInt(std::min(Rules().ADExCashMax, std::pow(day, curve.exponent) * (day * curve.scale)));
}

void PellixDistrictsManager::RegisterGMHelper() {
    if (DebugGui::Button("所有区域和设施升级到最高等级")) UpdateAllFacilityToMaxLevel();
}

}  // namespace Pellix
