// How a customer gets from one facility to the next, and through its queue.

#include "engine/core/random.h"
#include "engine/navigation/walk_area.h"
#include "engine/time/time.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"

namespace Pellix {

using enum PellixCustomerState;

namespace {

Vec3 NearestWalkable(Vec3 spot) {
    std::vector<Vec3> corners;
    WalkArea::FindPath(spot, spot, corners);
    return corners.empty() ? spot : corners.front();
}

}  // namespace

void PellixCustomerController::CheckNextPositionAvailable() {
    if (pellixCustomerState == QueueOverIdle) return CheckNextFacilityAvailable();

    if (targetPoint->PointType != PellixInteractionPointType::Queue) {
        checkNextFacilityTimer -= Time::Delta();
        if (checkNextFacilityTimer > 0) return;
        checkNextFacilityTimer = checkNextFacilityInterval;
        CheckNextFacilityAvailable();
    } else if (targetPoint->NextPoint) {
        MoveUpInQueue();
    } else if (targetFacility->Type() != FacilityType::ScreeningRoomMainBody) {
        SetState(DeQueue);
        StopInteractiveEffects();
        targetFacility->StartDequeue({this, &PellixCustomerController::OnServed});
    }
}

void PellixCustomerController::MoveUpInQueue() {
    PellixInteractionPoint* place = targetPoint.Get();
    while (place->NextPoint && place->NextPoint->CustomerCount() == 0) place = place->NextPoint.Get();
    if (place == targetPoint.Get()) return;
    place->Hold(this);
    targetPoint = place;
    WalkToTargetPoint();
}

void PellixCustomerController::OnServed() {
    ShowInteractiveEffects();
    CheckNextFacilityAvailable();
}

void PellixCustomerController::CheckNextFacilityAvailable() {
    if (const auto next = targetFacility->GetNextAvailableFacilityRandom(*this)) {
        TakePointAt(next);
        WalkToTargetPoint();
    } else if (targetFacility->IsFixedRestrain) {
        MoveCustomerToHall();
    } else if (CanLeave()) {
        TransToLeaveState(targetFacility->pellixCustomerRouteType);
    } else if (pellixCustomerState == DeQueue) {
        // It keeps the head of the queue, and holds up everyone behind.
        SetState(QueueOverIdle);
    }
}

void PellixCustomerController::TakePointAt(Ref<PellixFacilityController> facility) {
    ReleasePoint();
    targetFacility = facility;
    targetPoint = facility->GetPoint(this);
}

void PellixCustomerController::WalkToTargetPoint() {
    SetState(Walk);
    SetMoveTarget(targetPoint->Position());
}

void PellixCustomerController::ReleasePoint() {
    if (heldPoint) heldPoint->Release(this);
}

bool PellixCustomerController::TryMoveCustomerToHallWhenBuilding() {
    const PellixDistrictController& district = *targetFacility->District;
    if (!district.IsBuilding()) return false;
    // A building site is closed, and the way out of its middle would lead through a wall.
    if (!targetFacility->IsMainBody)
        Object().SetPosition(NearestWalkable(district.MainBodyController->GetRandomPosition()));
    MoveCustomerToHall();
    return true;
}

void PellixCustomerController::MoveCustomerToHall() {
    OnInteractionDone();
    ReleasePoint();
    const std::vector<int>& halls = CinemaRow().GetFacilityIdsByType(Rules().ReservoirType.at(0));
    targetFacility = PellixDistrictsManager::Current->FacilityControllers.at(halls.at(Random::Range(0, Count(halls))));
    // The place is not held, so whoever is turned away does not count toward the hall's crowd.
    targetPoint = targetFacility->GetPoint();
    if (targetPoint)
        WalkToTargetPoint();
    else
        TransToLeaveState(PellixCustomerRouteType::Hall);
}

}  // namespace Pellix
