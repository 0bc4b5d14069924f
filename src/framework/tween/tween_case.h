#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "framework/namespaces.h"
#include "framework/tween/ease.h"

namespace PellixQuenby {

// Which of the engine's loops steps a tween.
enum class TweenType { Update, FixedUpdate, LateUpdate };

class TweenCase;
// Safe to keep, and to kill, after the tween has ended.
using TweenCasePtr = std::shared_ptr<TweenCase>;

// Runs `state` from 0 to 1 in `delay` seconds. Each operation returns the case, so that calls chain.
class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    virtual ~TweenCase() = default;

    virtual TweenCasePtr StartTween();
    TweenCasePtr Kill();
    // Its loop finishes it at the next run.
    TweenCasePtr Complete();
    TweenCasePtr Pause();
    TweenCasePtr Resume();
    TweenCasePtr SetEasing(Ease::Type type);
    TweenCasePtr SetType(TweenType type);
    TweenCasePtr SetUnscaledMode(bool unscaled);
    TweenCasePtr SetTime(float newDelay);
    TweenCasePtr OnComplete(Callback<> callback);

    float Interpolate(float p) const { return easeFunction(p); }
    void NextState(float deltaTime);

    // Whether it may go on.
    virtual bool Validate() const { return true; }
    // Apply the current state, and the end value.
    virtual void Invoke() {}
    virtual void DefaultComplete() {}

    int activeId = -1;
    float delay = 0;
    float state = 0;
    TweenType tweenType = TweenType::Update;
    bool isActive = false, isPaused = false, isUnscaled = false, isCompleted = false, isKilling = false;
    Ease::EaseFunction easeFunction = Ease::GetFunction(Ease::Type::Linear);
    Signal<> onCompleteCallback;
};

}  // namespace PellixQuenby
