/*
 * Keeps the open service screens in a stack, where the Back key refuses the topmost. Open adds a
 * screen, and Finish answers its caller at once, then lets the closing animation play before
 * destroying it. References to destroyed screens are dropped the next time Current is called.
 */
#include "store/stand_ins/service_screen.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"

namespace Pellix {
namespace {

std::vector<Ref<ServiceScreen>> shown;

// Before any page can ask for the key.
void TakeBackKey() {
    // The key is taken only while a screen is up; otherwise it is left for the pages.
    if (const Ref<ServiceScreen> top = ServiceScreen::Current(); top && Input::TakeBack()) top->Finish(false);
}

const FrameSystem takeBackKey(Phase::Input, "service screens", &TakeBackKey);

}  // namespace

Ref<ServiceScreen> ServiceScreen::Current() {
    std::erase(shown, nullptr);
    return shown.empty() ? nullptr : shown.back();
}

void ServiceScreen::Open(std::function<void(bool)> onAnswer) {
    answer = std::move(onAnswer);
    shown.emplace_back(this);
    Object().KeepAcrossScenes();
    GetComponent<Animator>()->SetTrigger("Open");
}

void ServiceScreen::Finish(bool accepted) {
    // An empty answer marks a screen that is already closing, so a second tap does nothing.
    if (!answer) return;
    const Ref<Animator> animator = GetComponent<Animator>();
    animator->SetTrigger("Close");
    Tweens::DelayedCall(this, animator->CurrentState().length, [this] { Object().Destroy(); }).SetUnscaled();
    // Emptied before the call, so a callback that leads back to Finish finds nothing left to
    // answer.
    std::exchange(answer, nullptr)(accepted);
}

}  // namespace Pellix
