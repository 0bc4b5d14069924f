#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "framework/namespaces.h"

namespace Engine {
class WorldText;
}

namespace Cfg::IdleGame {
enum class FacilityType : int;
}

namespace Pellix {

class PellixBuildEffectController;
class PellixBuildMainEffectController;
class PellixDistrictController;
class PellixFacilityController;

// The loaded cinema's districts and facilities, and what they earn together. The districts are its descendants.
class PellixDistrictsManager : public Component {
public:
    static inline Ref<PellixDistrictsManager> Current;

    Task<> Init();
    void UpdateCinemaName();

    Ref<PellixBuildEffectController> GetBuildEffect(int index) const { return pellixBuildEffectController.at(index); }
    Ref<PellixBuildMainEffectController> GetBuildMainByFacilityId(int facilityId) const;
    int GetBuiltFacilityCount(FacilityType type) const;
    // Customers who wait where they can line up for a show.
    int GetHallPassengerCount() const;
    // The number of builders at work.
    int GetAllBuildingInBuilding() const;
    // The district whose construction ends first; none when nothing is being built.
    Ref<PellixDistrictController> GetMinBuildingTimeBuilding() const;
    static int UpCostTimeToDiamond(float seconds);
    void UpdateAllFacilityToMaxLevel();

    // Hours and days are the game clock's.
    float GetTotalTipsPerHour() const;
    float GetTotalTipsPerDay() const;
    float GetTotalSalesIncomePerDay() const;
    float GetTotalScreeningRoomProfitPerDay() const;
    float GetTotalProfitPerDay() const;
    float GetTotalProfitPerHour() const;
    float GetCustomerTrafficPerHour() const;
    float GetCustomerTrafficPerDay() const;
    float GetTotalTicketPerDay() const;
    float GetTotalScreeningRoomCustomerPerDay() const;
    // What a cash reward of so many "minutes" is worth: each is one game hour of profit.
    int GetTotalProfitByRealTime(float minute) const;
    int GetTotalProfitForExCash() const;

    OrderedMap<int, Ref<PellixDistrictController>> DistrictControllers;
    OrderedMap<int, Ref<PellixFacilityController>> FacilityControllers;
    bool isInitted = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void RegisterGMHelper();

    OptionalRef<WorldText> cinemaName;
    std::vector<Ref<PellixBuildMainEffectController>> pellixBuildMainEffectController;
    std::vector<Ref<PellixBuildEffectController>> pellixBuildEffectController;
    FIELDS(cinemaName, pellixBuildMainEffectController, pellixBuildEffectController);
};

}  // namespace Pellix
