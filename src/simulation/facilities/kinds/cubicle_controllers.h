#pragma once

#include "simulation/facilities/facility_controller.h"

namespace Engine {
class Animator;
}

namespace Pellix {

// A facility whose places lie behind doors, which open for a customer who comes near and for one who leaves.
class CubicleController : public PellixFacilityController {
public:
    void ManualUpdate() override;
    void EndInteraction(PellixCustomerController& customer) override;

protected:
    enum class Doors { OneEach, Shared };
    CubicleController(Doors doors, float checkInterval) : doors(doors), checkInterval(checkInterval) {}

private:
    void OnModelUpdate(GameObject& model) override;
    Ref<Animator> DoorOf(const PellixInteractionPoint& point) const;
    void CheckDoors();

    const Doors doors;
    const float checkInterval;
    std::vector<Ref<Animator>> animators;
    std::vector<bool> isFull;
    float checkTime = 0;

    float openDoorDistance = 4;
    FIELDS(openDoorDistance);
};

// Door i, the model's i-th animator, belongs to point i.
class PellixToiletController : public CubicleController {
public:
    PellixToiletController() : CubicleController(Doors::OneEach, 0.3f) {}
};

// A karaoke room: all its places share one door.
class PellixKTVCompartmentController : public CubicleController {
public:
    PellixKTVCompartmentController() : CubicleController(Doors::Shared, 0.5f) {}
};

}  // namespace Pellix
