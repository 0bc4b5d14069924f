/*
 * Measures a wait in runs of the tween's own loop: the last run is fixed at the start, and
 * reaching it completes the tween within that step.
 */
#include "framework/tween/tween_cases.h"

#include "framework/tween/tween_manager.h"

namespace PellixQuenby {

TweenCasePtr TweenCaseNextFrame::StartTween() {
    resultFrame = framesOffset + TweenManager::FramesCount(tweenType);
    return TweenCase::StartTween();
}

void TweenCaseNextFrame::Invoke() {
    if (CheckFrameState()) Complete();
}

bool TweenCaseNextFrame::CheckFrameState() const { return resultFrame <= TweenManager::FramesCount(tweenType); }

}  // namespace PellixQuenby
