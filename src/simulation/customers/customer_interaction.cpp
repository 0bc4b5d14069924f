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

// Reached on arrival at a fixed point, or straight from Init for a customer who starts out on one.
// The final StepInteraction runs in the same frame, so outside the seats an interaction time of 0
// is done at once.
void PellixCustomerController::TransToInteractiveState() {
    PellixFacilityController& facility = *F().facility;
    SetState(PellixCustomerState::Interactive);
    AnimCrossFade(facility.InteractionAnim);
    ShowInteractiveEffects();
    F().interactiveElapsed = 0;
    F().interactiveDuration = static_cast<float>(facility.LevelInfo().InteractionTime);
    interactionPath = facility.GetInteractionPath(*F().point);
    F().hasInteractionPath = bool(interactionPath);
    // Cleared for each use, because StepInteraction shortens the duration only once per use.
    F().isQuickPass = false;
    F().checkEmojiTimer = F().totalCheckEmojiTimer = 0;

    if (F().interactiveDuration > 0) {
        facility.StartInteraction(*this);
        if (facility.IsShowInteractiveUI) {
            // The item stays with the point, so the next customer there reuses it.
            auto& countDown = F().point->CountDownItem;
            if (!countDown) countDown = PellixWorldUI::Instance()->GetInteractiveCountDown();
            countDown->Init(this);
        }
    }
    StepInteraction(F(), Time::Delta());
}

void PellixCustomerController::StepInteraction(CustomerFrame& frame, float delta) {
    // An audience stays seated until the show ends.
    const PellixFacilityController& facility = *frame.facility;
    // Returning before the time is counted means that seats never reach OnInteractionDone; TryAny
    // ends the stay.
    if (facility.Type() == FacilityType::ScreeningRoomSeats) return CheckDisplayWatchMovieEmoji(frame, delta);

    // A pass that becomes active midway still counts: at 0.5, a 20-second use becomes 10, and is
    // done on this frame if 12 have passed. It stays shortened even if the pass then runs out.
    if (!frame.isQuickPass && facility.CanQuickPass && CinemaRecord().IsQuickPassActive()) {
        frame.isQuickPass = true;
        frame.interactiveDuration *= Rules().QuickPassPercent;
    }
    frame.interactiveElapsed += delta;
    if (frame.interactiveElapsed >= frame.interactiveDuration) return frame.customer->OnInteractionDone();
    if (frame.hasInteractionPath) frame.customer->StepInteractionPath();
}

void PellixCustomerController::StepInteractionPath() {
    if (!interactionPath) return;
    // Taken from the total time rather than added up per frame, so the frame rate does not matter:
    // speed 2 after 3 seconds is 6 along the path, which loops.
    const float travelled = aiSpeed * F().interactiveElapsed;
    Object().SetPosition(interactionPath->PointAt(travelled, SplineEnd::Loop));
    Object().SetForward(interactionPath->DirectionAt(travelled, SplineEnd::Loop));
    // Step refreshes the position only for walkers, so without this the shadow would stay behind.
    F().position = Position();
}

void PellixCustomerController::PellixCustomerControllerInteractionTimeSpeedUp(float seconds) {
    // Only moves the clock on; the next StepInteraction notices the end. A quarter of a 40-second
    // use is 10 seconds.
    F().interactiveElapsed += seconds == 0 ? F().interactiveDuration / 4 : seconds;
}

void PellixCustomerController::OnInteractionDone() {
    F().facility->EndInteraction(*this);
    F().interactiveDuration = F().interactiveElapsed = 0;
    // Back to Idle, where the following steps look for the next place to go.
    SetState(PellixCustomerState::Idle);
    StopInteractiveEffects();
    F().facility->ShowWorldUIStar();
}

void PellixCustomerController::ShowInteractiveEffects() {
    // Hides what an earlier use left, so that effects don't pile up.
    StopInteractiveEffects();
    const GameObject& place = F().point->InteractionModelPos();
    for (const Template& effect : F().facility->interactEffectPrefabs)
        if (effect)
            interactionEffects.push_back(
                PellixFacilityEffectManager::Instance()->Show(effect, place.Position(), place.Forward()));
}

void PellixCustomerController::StopInteractiveEffects() {
    // Effects are switched off, not destroyed, and the list is emptied so that a second call finds
    // nothing.
    for (const Ref<GameObject>& effect : interactionEffects)
        if (effect) effect->SetActive(false);
    interactionEffects.clear();
}

}  // namespace Pellix
