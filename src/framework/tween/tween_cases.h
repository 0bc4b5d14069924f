#pragma once

#include <functional>

#include "engine/core/math.h"
#include "framework/tween/tween_case.h"

namespace PellixQuenby {

// Only waits.
class TweenCaseDefault final : public TweenCase {};

// Hands a value on its way to a callback. A number overshoots with its curve; a colour stays between its ends.
template <class Value>
class TweenCaseValue final : public TweenCase {
public:
    TweenCaseValue(Value startValue, Value resultValue, Callback<Value> callback)
        : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}

    void Invoke() override {
        const float eased = Interpolate(state);
        callback(LerpUnclamped(startValue, resultValue, std::is_same_v<Value, Color> ? Clamp01(eased) : eased));
    }
    void DefaultComplete() override { callback(resultValue); }

private:
    Value startValue, resultValue;
    Callback<Value> callback;
};

using TweenCaseFloat = TweenCaseValue<float>;
using TweenCaseColor = TweenCaseValue<Color>;

// Waits for so many runs of its loop.
class TweenCaseNextFrame final : public TweenCase {
public:
    TweenCaseNextFrame(Callback<> callback, int framesOffset)
        : callback(std::move(callback)), framesOffset(framesOffset) {}

    TweenCasePtr StartTween() override;
    void Invoke() override;
    void DefaultComplete() override { callback(); }

private:
    bool CheckFrameState() const;

    Callback<> callback;
    int framesOffset;
    int resultFrame = 0;
};

// Moves one property of a target from the value that it has now. The loss of the target ends the tween.
template <class Target, class Value, auto get, auto set>
class TweenCaseFunction final : public TweenCase {
public:
    TweenCaseFunction(Ref<Target> tweenObject, Value resultValue)
        : tweenObject(tweenObject), startValue(std::invoke(get, *tweenObject)), resultValue(resultValue) {}

    bool Validate() const override { return static_cast<bool>(tweenObject); }
    void Invoke() override { Set(LerpUnclamped(startValue, resultValue, Interpolate(state))); }
    void DefaultComplete() override { Set(resultValue); }

private:
    void Set(Value value) { std::invoke(set, *tweenObject, value); }

    Ref<Target> tweenObject;
    Value startValue, resultValue;
};

}  // namespace PellixQuenby
