/*
 * Keeps each point's list of customers in step with the customer's own heldPoint and heldSlot, and
 * tells the facility, if there is one, of each arrival and departure. Change these only through
 * Hold and Release.
 */
#include "simulation/facilities/interaction_point.h"

#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/facilities/facility_controller.h"

namespace Pellix {

REGISTER_COMPONENT(PellixInteractionPoint);

// Offsets run from -0.5 to 0.5 before the point's scale applies, so a scale of 4 in x spreads
// customers up to 2 to either side.
Vec3 PellixInteractionPoint::Position() const {
    if (PointType != PellixInteractionPointType::Area) return Object().Position();
    const float across = Random::Value() - 0.5f;
    const float along = Random::Value() - 0.5f;
    return Object().ToWorld({across, 0, along});
}

GameObject& PellixInteractionPoint::InteractionModelPos() const {
    return isCustomModelPos && interactionModelPos ? *interactionModelPos : Object();
}

void PellixInteractionPoint::Hold(Ref<PellixCustomerController> customer) {
    if (!customer || customer->heldPoint.Get() == this) return;
    if (customer->heldPoint) customer->heldPoint->Release(customer);
    customer->heldPoint = this;
    // The count before the push is the new customer's index.
    customer->heldSlot = Count(customers);
    customers.push_back(customer);
    if (Facility) Facility->OnCustomerCame(*customer);
}

void PellixInteractionPoint::Release(Ref<PellixCustomerController> customer) {
    if (!customer || customer->heldPoint.Get() != this) return;
    const int slot = customer->heldSlot;
    // The last customer fills the gap, which avoids shifting the rest.
    if (PointType == PellixInteractionPointType::Area) {
        // An area may hold thousands, and their order means nothing.
        customers.back()->heldSlot = slot;
        customers[slot] = customers.back();
        customers.pop_back();
    } else {
        customers.erase(customers.begin() + slot);
        // Slots behind the gap move down: removing slot 1 of 4 turns 2 and 3 into 1 and 2.
        for (int later = slot; later < Count(customers); ++later) customers[later]->heldSlot = later;
    }
    customer->heldPoint = nullptr;
    if (Facility) Facility->OnCustomerLeft(*customer);
}

}  // namespace Pellix
