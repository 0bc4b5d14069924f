/*
 * Moves the machine's animated item to the customer's model while they play, then returns it to
 * the resting place recorded when the model was set.
 */
#include "simulation/facilities/kinds/arcade_game_machine_controller.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "simulation/customers/customer_controller.h"

namespace Pellix {

REGISTER_COMPONENT(PellixArcadeGameMachineController);

void PellixArcadeGameMachineController::OnModelUpdate(GameObject& model) {
    PellixFacilityController::OnModelUpdate(model);
    // Must run before animator is replaced, so that an item still in play goes back on the old
    // model.
    PutItemBack();
    animator = model.GetComponentInChildren<Animator>(Inactive::Include);
    if (!animator) return;
    animator->SetEnabled(false);
    gameItemInitPosition = animator->Position();
    gameItemInitRotation = animator->Object().Rotation();
}

void PellixArcadeGameMachineController::StartInteraction(PellixCustomerController& customer) {
    if (!animator) return;
    isPlaying = true;
    animator->SetEnabled(true);
    animator->Object().SetPosition(customer.CustomerModel->Position());
    animator->Object().SetEulerAngles(gameItemAnimAngle);
    animator->Play("Anim");
}

void PellixArcadeGameMachineController::EndInteraction(PellixCustomerController&) { PutItemBack(); }

void PellixArcadeGameMachineController::PutItemBack() {
    // The flag is set only once an animator was found, so past this line there is one. A second
    // call in a row does nothing.
    if (!std::exchange(isPlaying, false)) return;
    animator->SetEnabled(false);
    animator->Object().SetPosition(gameItemInitPosition);
    animator->Object().SetRotation(gameItemInitRotation);
}

}  // namespace Pellix
