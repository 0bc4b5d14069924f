// How a customer gets from one facility to the next, and through its queue.

#include "engine/core/random.h"
#include "engine/navigation/walk_area.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"

namespace Pellix {

using enum PellixCustomerState;

namespace {

// Asks for a path from the spot to itself and takes its first corner. Without a path the spot
// comes back unchanged.
Vec3 NearestWalkable(Vec3 spot) {
    std::vector<Vec3> corners;
    WalkArea::FindPath(spot, spot, corners);
    return corners.empty() ? spot : corners.front();
}

}  // namespace

// Decides what a customer who stands at its place does next. One who was served but found nowhere
// to go looks again at every call, without the timer.
void PellixCustomerController::CheckNextPositionAvailable(CustomerFrame& frame, float delta) {
    if (frame.state == QueueOverIdle) return frame.customer->CheckNextFacilityAvailable();

    const PellixInteractionPoint& point = *frame.point;
    // Away from a queue there is no place ahead to watch, so the customer looks around only when
    // its timer runs out.
    if (point.PointType != PellixInteractionPointType::Queue) {
        frame.checkNextFacilityTimer -= delta;
        if (frame.checkNextFacilityTimer <= 0) frame.customer->CheckWhereNext();
    } else if (point.NextPoint) {
        // With a place ahead, the customer stirs only when that place is empty. Without one it is
        // at the head and gets served, except in a screening room's own queue, which is not served
        // from here.
        if (point.NextPoint->CustomerCount() == 0) frame.customer->MoveUpInQueue();
    } else if (frame.facility->Type() != FacilityType::ScreeningRoomMainBody) {
        frame.customer->StartDequeue();
    }
}

// The timer is restarted before the look, so a look that finds nothing is followed by a full
// interval of waiting.
void PellixCustomerController::CheckWhereNext() {
    F().checkNextFacilityTimer = checkNextFacilityInterval;
    CheckNextFacilityAvailable();
}

// The state must be DeQueue until OnServed is called back, as CheckNextFacilityAvailable tells by
// it that the customer stands served at the head of a queue.
void PellixCustomerController::StartDequeue() {
    SetState(DeQueue);
    StopInteractiveEffects();
    F().facility->StartDequeue({this, &PellixCustomerController::OnServed});
}

// Closes several gaps in one walk: from the fourth place, with the third and second free and the
// first taken, the customer goes straight to the second. The search stops at the first taken
// place, so nobody is overtaken.
void PellixCustomerController::MoveUpInQueue() {
    PellixInteractionPoint* place = F().point.Get();
    while (place->NextPoint && place->NextPoint->CustomerCount() == 0) place = place->NextPoint.Get();
    if (place == F().point.Get()) return;
    place->Hold(this);
    F().point = place;
    WalkToTargetPoint();
}

void PellixCustomerController::OnServed() {
    ShowInteractiveEffects();
    CheckNextFacilityAvailable();
}

// The order is the preference: a next facility, then the hall if the facility is restrained, then
// leaving. If none applies, a customer who was not just served keeps its state and tries again
// later.
void PellixCustomerController::CheckNextFacilityAvailable() {
    if (const auto next = F().facility->GetNextAvailableFacilityRandom(*this)) {
        TakePointAt(next);
        WalkToTargetPoint();
    } else if (F().facility->IsFixedRestrain) {
        MoveCustomerToHall();
    } else if (CanLeave()) {
        TransToLeaveState(F().facility->pellixCustomerRouteType);
    } else if (F().state == DeQueue) {
        // It keeps the head of the queue, and holds up everyone behind.
        SetState(QueueOverIdle);
    }
}

// The old place is released before the new one is asked for, and the facility changes along with
// the point, so the two always belong together.
void PellixCustomerController::TakePointAt(Ref<PellixFacilityController> facility) {
    ReleasePoint();
    F().facility = facility;
    F().point = facility->GetPoint(this);
}

// Needs a point in the frame, which MoveCustomerToHall checks for itself before it calls this.
void PellixCustomerController::WalkToTargetPoint() {
    SetState(Walk);
    SetMoveTarget(F().point->Position());
}

// Does nothing for a customer who holds no place, so callers need not ask first.
void PellixCustomerController::ReleasePoint() {
    if (heldPoint) heldPoint->Release(this);
}

// Returns true only if the customer was sent off. Customers of the main body walk from where they
// stand; the others are first moved to a walkable spot near a random position of the main body.
bool PellixCustomerController::TryMoveCustomerToHallWhenBuilding() {
    const PellixDistrictController& district = *F().facility->District;
    if (!district.IsBuilding()) return false;
    // A building site is closed, and the way out of its middle would lead through a wall.
    if (!F().facility->IsMainBody)
        Object().SetPosition(NearestWalkable(district.MainBodyController->GetRandomPosition()));
    MoveCustomerToHall();
    return true;
}

// The interaction is ended and the place released while the frame still names the old facility.
// Only halls of the first reservoir type are drawn from, and the cinema must have at least one.
void PellixCustomerController::MoveCustomerToHall() {
    OnInteractionDone();
    ReleasePoint();
    const std::vector<int>& halls = CinemaRow().GetFacilityIdsByType(Rules().ReservoirType.at(0));
    F().facility = PellixDistrictsManager::Current->FacilityControllers.at(halls.at(Random::Range(0, Count(halls))));
    // The place is not held, so whoever is turned away does not count toward the hall's crowd.
    F().point = F().facility->GetPoint();
    // A hall without a point to offer sends the customer away along a Hall route.
    if (F().point)
        WalkToTargetPoint();
    else
        TransToLeaveState(PellixCustomerRouteType::Hall);
}

}  // namespace Pellix
