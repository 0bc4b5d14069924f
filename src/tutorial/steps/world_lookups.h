#pragma once

#include "simulation/customers/customer_controller.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"

// What the steps look for in the cinema. Each gives none for what is not there.
namespace Pellix {

NAMED_ENUM(GuideFollowType, FirstBus, FirstPassenger, FoodCounter, FirstCar);

// The concession's cashier, where the first cinema's customers queue for food.
inline constexpr int kFoodCounterId = 1007002;

inline Ref<PellixCustomerController> FirstCustomer() { return PellixCustomersManager::Instance()->firstPellixCustomer; }

inline bool IsGone(const Ref<PellixCustomerController>& customer) {
    return !customer || !customer->IsActiveInHierarchy();
}

inline Ref<PellixFacilityController> FindFacility(int id) {
    const auto* found = PellixDistrictsManager::Current->FacilityControllers.Find(id);
    return found ? *found : nullptr;
}

inline Ref<PellixCustomerController> HeadOfQueue(int facilityId) {
    const Ref<PellixFacilityController> facility = FindFacility(facilityId);
    if (!facility || facility->Points.empty() || facility->Points.front()->Customers().empty()) return {};
    return facility->Points.front()->Customers().front();
}

}  // namespace Pellix
