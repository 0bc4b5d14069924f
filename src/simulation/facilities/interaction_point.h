#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixCustomerController;
class PellixFacilityController;
class PellixInteractionCountDownItem;

// A place for one customer, a place in a line, or a rectangle (the point's scale in x and z) for any number.
NAMED_ENUM(PellixInteractionPointType, Fixed, Queue, Area);

// A spot where customers stand, which knows who holds it. It belongs to a facility or to a route.
class PellixInteractionPoint : public Component {
public:
    // An area gives another spot each time.
    Vec3 Position() const;
    Vec3 Forward() const { return Object().Forward(); }
    GameObject& InteractionModelPos() const;

    // In order of arrival, except in an area.
    const std::vector<Ref<PellixCustomerController>>& Customers() const { return customers; }
    int CustomerCount() const { return Count(customers); }
    // A customer holds one point at most, so this lets go of any other.
    void Hold(Ref<PellixCustomerController> customer);
    void Release(Ref<PellixCustomerController> customer);

    int Index = 0;
    Ref<PellixFacilityController> Facility;
    PellixInteractionPointType PointType = PellixInteractionPointType::Area;
    float EndReachedDistance = 0;
    // The place ahead in a queue; none at its head.
    Ref<PellixInteractionPoint> NextPoint;
    Ref<PellixInteractionCountDownItem> CountDownItem;

private:
    std::vector<Ref<PellixCustomerController>> customers;

    bool isCustomModelPos = false;
    OptionalRef<GameObject> interactionModelPos;
    FIELDS(isCustomModelPos, interactionModelPos);
};

}  // namespace Pellix
