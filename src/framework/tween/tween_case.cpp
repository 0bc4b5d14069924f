/*
 * Holds a tween's settings and progress. The operations set fields that the tween's loop reads
 * when it next steps it; only StartTween enters the tween in a loop, so its type must be chosen
 * before.
 */
#include "framework/tween/tween_case.h"

#include "engine/core/numbers.h"
#include "framework/tween/tween_manager.h"

namespace PellixQuenby {

TweenCasePtr TweenCase::StartTween() {
    TweenManager::AddTween(shared_from_this(), tweenType);
    return shared_from_this();
}

TweenCasePtr TweenCase::Kill() {
    isActive = false;
    isKilling = true;
    return shared_from_this();
}

TweenCasePtr TweenCase::Complete() {
    state = 1;
    isCompleted = true;
    // A paused tween is not stepped, so it has to be resumed to finish.
    return Resume();
}

TweenCasePtr TweenCase::Pause() {
    isPaused = true;
    return shared_from_this();
}

TweenCasePtr TweenCase::Resume() {
    isPaused = false;
    return shared_from_this();
}

TweenCasePtr TweenCase::SetEasing(Ease::Type type) {
    easeFunction = Ease::GetFunction(type);
    return shared_from_this();
}

TweenCasePtr TweenCase::SetType(TweenType type) {
    tweenType = type;
    return shared_from_this();
}

TweenCasePtr TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return shared_from_this();
}

TweenCasePtr TweenCase::SetTime(float newDelay) {
    delay = newDelay;
    return shared_from_this();
}

TweenCasePtr TweenCase::OnComplete(Callback<> callback) {
    onCompleteCallback.Add(std::move(callback));
    return shared_from_this();
}

void TweenCase::NextState(float deltaTime) {
    // With a delay of 2, a step of 0.5 adds 0.25. A delay of 0 skips the division and ends the
    // tween at its first step.
    state = delay > 0 ? Clamp01(state + deltaTime / delay) : 1;
    if (state == 1) isCompleted = true;
}

}  // namespace PellixQuenby
