// How a customer uses a seat, a machine or a cubicle.

#include "engine/navigation/spline.h"
#include "engine/time/time.h"
#include "presentation/effects/facility_effect_manager.h"
#include "presentation/overlays/count_down_items.h"
#include "presentation/overlays/world_ui.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"

namespace Pellix {

void PellixCustomerController::TransToInteractiveState() {
    PellixFacilityController& facility = *targetFacility;
    SetState(PellixCustomerState::Interactive);
    AnimCrossFade(facility.InteractionAnim);
    ShowInteractiveEffects();
    InteractiveTimeElapsed = 0;
    InteractiveTimeDuration = static_cast<float>(facility.LevelInfo().InteractionTime);
    interactionPath = facility.GetInteractionPath(*targetPoint);
    _isQuickPass = false;
    checkEmojiTimer = totalCheckEmojiTimer = 0;

    if (InteractiveTimeDuration > 0) {
        facility.StartInteraction(*this);
        if (facility.IsShowInteractiveUI) {
            auto& countDown = targetPoint->CountDownItem;
            if (!countDown) countDown = PellixWorldUI::Instance()->GetInteractiveCountDown();
            countDown->Init(this);
        }
    }
    StepInteraction();
}

void PellixCustomerController::StepInteraction() {
    // An audience stays seated until the show ends.
    if (targetFacility->Type() == FacilityType::ScreeningRoomSeats) return CheckDisplayWatchMovieEmoji();

    if (!_isQuickPass && targetFacility->CanQuickPass && CinemaRecord().IsQuickPassActive()) {
        _isQuickPass = true;
        InteractiveTimeDuration *= Rules().QuickPassPercent;
    }
    InteractiveTimeElapsed += Time::Delta();
    if (InteractiveTimeElapsed >= InteractiveTimeDuration) return OnInteractionDone();
    if (!interactionPath) return;
    const float travelled = aiSpeed * InteractiveTimeElapsed;
    Object().SetPosition(interactionPath->PointAt(travelled, SplineEnd::Loop));
    Object().SetForward(interactionPath->DirectionAt(travelled, SplineEnd::Loop));
}

void PellixCustomerController::PellixCustomerControllerInteractionTimeSpeedUp(float seconds) {
    InteractiveTimeElapsed += seconds == 0 ? InteractiveTimeDuration / 4 : seconds;
}

void PellixCustomerController::OnInteractionDone() {
    targetFacility->EndInteraction(*this);
    InteractiveTimeDuration = InteractiveTimeElapsed = 0;
    SetState(PellixCustomerState::Idle);
    StopInteractiveEffects();
    targetFacility->ShowWorldUIStar();
}

void PellixCustomerController::ShowInteractiveEffects() {
    StopInteractiveEffects();
    const GameObject& place = targetPoint->InteractionModelPos();
    for (const Template& effect : targetFacility->interactEffectPrefabs)
        if (effect)
            interactionEffects.push_back(
                PellixFacilityEffectManager::Instance()->Show(effect, place.Position(), place.Forward()));
}

void PellixCustomerController::StopInteractiveEffects() {
    for (const Ref<GameObject>& effect : interactionEffects)
        if (effect) effect->SetActive(false);
    interactionEffects.clear();
}

}  // namespace Pellix
