/*
 * Steps a pane between hidden and offered. RefreshBtnState makes at most one change of state per
 * call, driven by cd, which counts down while the pane is Cooling. Once the pane is Shown the
 * count stands still, until a ResetCd lifts it above zero and the next refresh sends the pane out
 * again.
 */
#include "ui/main/offers/offer_pane.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/text/format.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"

namespace Pellix {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(OfferPane);

void OfferPane::RefreshBtnState() {
    if (state == State::Initial) {
        Begin();
    } else if (state == State::Shown && cd > 0) {
        state = State::Cooling;
        Leave();
    } else if (state == State::Cooling && cd <= 0) {
        state = State::Shown;
        Object().SetAsLastSibling();
        SetActive(true);
    }
    Display();
}

void OfferPane::UpdateCd() {
    if (IsCounting()) cd -= Time::UnscaledDelta();
}

void OfferPane::Begin() {
    state = State::Cooling;
    isStopCd = false;
    ResetCd(false);
    SetActive(false);
}

void OfferPane::Leave() {
    // Drops a hide that is still pending, so that two don't overlap.
    StopAllRoutines();
    StartRoutine(HideOnceOut());
}

Routine OfferPane::HideOnceOut() {
    co_await RealSeconds(kSlideSeconds);
    SetActive(false);
}

void OfferPane::Display() {
    // SwitchOff has already slid an Ending pane out, and the test on Cooling would slide it back
    // in.
    if (state != State::Ending) Slide(state != State::Cooling);
}

void OfferPane::Slide(bool wanted) {
    isIn = wanted;
    ApplySlide();
}

void OfferPane::ApplySlide() const {
    if (const Ref<Animator> anim = btn->GetComponent<Animator>()) anim->SetBool("isIn", isIn && !isWaiting);
}

bool OfferPane::TakesPlace() const { return IsActiveSelf() && (state != State::Cooling || StaysBetweenOffers()); }

void OfferPane::SetWaiting(bool waiting, int othersWaiting) {
    const Ref<CanvasGroup> group = Object().GetOrAddComponent<CanvasGroup>();
    // Hidden by alpha and not by SetActive, because an inactive pane would fail TakesPlace and
    // lose its turn.
    group->SetAlpha(waiting ? 0 : 1);
    group->SetBlocksRaycasts(!waiting);
    if (waitCount) {
        waitCount->Object().Parent()->SetActive(othersWaiting > 0);
        waitCount->SetText("+" + ToString(othersWaiting));
    }
    if (waiting == isWaiting) return;
    isWaiting = waiting;
    // Out of sight it slides out too, so that its next turn slides it in.
    ApplySlide();
}

void OfferPane::SwitchOn() {
    state = State::Running;
    // A pending HideOnceOut would otherwise hide the pane while its effect runs.
    StopAllRoutines();
    SetActive(true);
    btn->SetInteractable(false);
    Display();
}

void OfferPane::SwitchOff() {
    state = State::Ending;
    Slide(false);
}

void OfferPane::Rearm() {
    state = State::Cooling;
    btn->SetInteractable(true);
}

}  // namespace Pellix
