/*
 * Fires the "Open" trigger on a cubicle's door when the first customer at a point comes within
 * openDoorDistance, and again when a customer ends an interaction. ManualUpdate polls on a timer
 * rather than each frame, and CheckDoors marks the point in isFull so one stay triggers the
 * approach opening once. EndInteraction clears that mark for the next customer.
 */
#include "simulation/facilities/kinds/cubicle_controllers.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "simulation/customers/customer_controller.h"

namespace Pellix {

REGISTER_COMPONENT(CubicleController);
REGISTER_COMPONENT(PellixToiletController);
REGISTER_COMPONENT(PellixKTVCompartmentController);

void CubicleController::OnModelUpdate(GameObject& model) {
    PellixFacilityController::OnModelUpdate(model);
    animators = model.GetComponentsInChildren<Animator>(Inactive::Include);
    // Marks already set survive a model change, and added points start unmarked.
    isFull.resize(Points.size());
}

void CubicleController::ManualUpdate() {
    PellixFacilityController::ManualUpdate();
    checkTime += Time::Delta();
    if (checkTime <= checkInterval) return;
    checkTime = 0;
    CheckDoors();
}

Ref<Animator> CubicleController::DoorOf(const PellixInteractionPoint& point) const {
    const int door = doors == Doors::Shared ? 0 : point.Index;
    return door < Count(animators) ? animators[door] : nullptr;
}

void CubicleController::CheckDoors() {
    for (const auto& point : Points) {
        const Ref<Animator> door = DoorOf(*point);
        if (!door || isFull[point->Index] || point->CustomerCount() == 0) continue;
        if (glm::distance(Position(), point->Customers().front()->Position()) > openDoorDistance) continue;
        isFull[point->Index] = true;
        door->SetTrigger("Open");
        // One trigger per check for a shared door: if customers at two points are near, the second
        // point's opening waits for a later check.
        if (doors == Doors::Shared) return;
    }
}

void CubicleController::EndInteraction(PellixCustomerController& customer) {
    const Ref<PellixInteractionPoint> point = customer.HeldPoint();
    if (!point || point->Facility.Get() != this) return;
    if (const Ref<Animator> door = DoorOf(*point)) {
        door->SetTrigger("Open");
        isFull[point->Index] = false;
    }
}

}  // namespace Pellix
