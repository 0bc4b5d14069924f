#pragma once

#include "simulation/facilities/facility_controller.h"

namespace Engine {
class Animator;
}

namespace Pellix {

// A machine whose game item, its model's first animator, moves to the player and plays while a game runs.
class PellixArcadeGameMachineController : public PellixFacilityController {
public:
    void StartInteraction(PellixCustomerController& customer) override;
    void EndInteraction(PellixCustomerController& customer) override;

private:
    void OnModelUpdate(GameObject& model) override;
    void PutItemBack();

    Ref<Animator> animator;
    Vec3 gameItemInitPosition;
    Quat gameItemInitRotation;
    bool isPlaying = false;

    Vec3 gameItemAnimAngle{0, 180, 0};
    FIELDS(gameItemAnimAngle);
};

}  // namespace Pellix
