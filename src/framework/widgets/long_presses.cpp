/*
 * Three press widgets built alike: pointer events set flags, and OnUpdate measures how long the
 * press has lasted and raises the long-press signals. They differ in their clock and in what a
 * held press leads to: a single long press, a quickening run of firings, or a progress that ends
 * in either a long press or a click.
 */
#include "framework/widgets/long_presses.h"

#include "engine/scene/registry.h"
#include "engine/time/time.h"

namespace PellixQuenby {

REGISTER_COMPONENT(QuenbyButton);

void QuenbyButton::OnPointerDown(const PointerEvent& event) {
    if (!Interactable()) return;
    Button::OnPointerDown(event);
    onPointerDown();
    curPressDownTime = Time::GameTime();
    isStartPress = true;
    longPressTrigger = false;
}

void QuenbyButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    isStartPress = false;
    if (Interactable()) onPointerUp();
}

void QuenbyButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    // Leaving drops the press, so coming back with the pointer still down does not resume the
    // count.
    isStartPress = longPressTrigger = false;
}

void QuenbyButton::OnPointerClick(const PointerEvent& event) {
    // longPressTrigger outlives the release, so the click that ends a long press is dropped here.
    if (!Interactable() || longPressTrigger) return;
    // The first tap of a double click still counts as a plain click, and the second raises only
    // onDoubleClick. A third does neither.
    if (event.clickCount == 1) Button::OnPointerClick(event);
    if (event.clickCount == 2) onDoubleClick();
}

void QuenbyButton::OnUpdate() {
    if (!Interactable() || !isStartPress || Time::GameTime() <= curPressDownTime + longPressThreshold) return;
    longPressTrigger = true;
    // Ending the count here keeps onLongPress to one call for each press.
    isStartPress = false;
    onLongPress();
}

}  // namespace PellixQuenby

namespace Pellix {

REGISTER_COMPONENT(PellixLongPressButton);
REGISTER_COMPONENT(PellixLongPressOrClickEventTrigger);

void PellixLongPressButton::OnPointerDown(const PointerEvent&) {
    isStartPress = isPressing = true;
    hasFired = false;
}

void PellixLongPressButton::OnPointerUp(const PointerEvent&) {
    isStartPress = isPressing = false;
    onEndPress();
}

void PellixLongPressButton::OnUpdate() {
    if (!interactable) return;
    // The flag waits for the first update that finds the button interactable, and taking it down
    // at once sets the timers only once for each press.
    if (std::exchange(isStartPress, false)) {
        untilFirstFire = intervalTime;
        interval = trrigerIntervalTime;
        onStartPress();
    }
    if (!isPressing) return;
    untilFirstFire -= Time::UnscaledDelta();
    if (untilFirstFire > 0) return;
    if (untilNextFire > 0)
        untilNextFire -= Time::UnscaledDelta();
    else
        Fire();
}

void PellixLongPressButton::Fire() {
    untilNextFire = interval;
    // With the default fields the waits run 0.5, 0.4, 0.3, 0.2, 0.1 and then stay at 0.1. The
    // inner min keeps an interval that starts below the minimum from being raised to it.
    interval = std::max(interval - trrigerReduceTime, std::min(interval, trrigerIntervalMinTime));
    if (!std::exchange(hasFired, true)) onPressBegin();
    onPressing();
}

float PellixLongPressOrClickEventTrigger::GetLongPressProgress() const {
    // The time is checked as well as the flag, so the progress is back at 0 past the threshold
    // even before OnUpdate has marked the press as long.
    const bool isOnItsWay = isPointerDown && !longPressTriggered && HeldFor() <= durationThreshold;
    return isOnItsWay ? Clamp01(HeldFor() / durationThreshold) : 0;
}

void PellixLongPressOrClickEventTrigger::OnPointerDown(const PointerEvent&) {
    timePressStarted = Time::RealTime();
    isPointerDown = true;
    longPressTriggered = false;
}

void PellixLongPressOrClickEventTrigger::OnPointerClick(const PointerEvent&) {
    if (longPressTriggered) return;
    onClick();
    onLongPressBreak();
}

void PellixLongPressOrClickEventTrigger::OnUpdate() {
    if (!isPointerDown || longPressTriggered) return;
    if (HeldFor() <= durationThreshold) return onLongPressing();
    longPressTriggered = true;
    onLongPress();
    onLongPressBreak();
}

void PellixLongPressOrClickEventTrigger::BreakPress() {
    // longPressTriggered is left as it is, because a click that follows the release must still see
    // it.
    isPointerDown = false;
    onLongPressBreak();
}

float PellixLongPressOrClickEventTrigger::HeldFor() const {
    // The subtraction is done in double and only the short result is narrowed, since a large clock
    // value would lose its fractions as a float.
    return static_cast<float>(Time::RealTime() - timePressStarted);
}

}  // namespace Pellix
