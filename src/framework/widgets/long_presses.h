#pragma once

#include "engine/ui/controls/button.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

// A button that also reports presses, releases, double clicks and, in game time, long presses.
class QuenbyButton : public Button {
public:
    void SetLongPressThreshold(float seconds) { longPressThreshold = seconds; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onPointerDown, onPointerUp, onLongPress, onDoubleClick;

private:
    void OnUpdate() override;

    float longPressThreshold = 1;
    FIELDS(longPressThreshold);

    bool isStartPress = false, longPressTrigger = false;
    double curPressDownTime = 0;
};

}  // namespace PellixQuenby

namespace Pellix {

// Fires again and again, ever faster, while it is held.
class PellixLongPressButton : public Component, public PressHandler {
public:
    bool IsPressing() const { return isPressing; }
    void SetInteractable(bool value) { interactable = value; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    // The press, the moment before its first firing, each firing, and the release.
    Signal<> onStartPress, onPressBegin, onPressing, onEndPress;

private:
    void OnUpdate() override;
    void Fire();

    float intervalTime = 2, trrigerIntervalTime = 0.5f, trrigerIntervalMinTime = 0.1f, trrigerReduceTime = 0.1f;
    bool interactable = true;
    FIELDS(intervalTime, trrigerIntervalTime, trrigerIntervalMinTime, trrigerReduceTime, interactable);

    bool isPressing = false, isStartPress = false, hasFired = false;
    float untilFirstFire = 0, untilNextFire = 0, interval = 0;
};

// Tells a long press from a click, in real time.
class PellixLongPressOrClickEventTrigger : public Component, public PressHandler, public ClickHandler {
public:
    // 0 to 1 while a press is on its way to becoming long, else 0.
    float GetLongPressProgress() const;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { BreakPress(); }
    void OnPointerExit(const PointerEvent&) override { BreakPress(); }
    void OnPointerClick(const PointerEvent&) override;

    Signal<> onLongPress, onClick, onLongPressBreak, onLongPressing;

private:
    void OnUpdate() override;
    void BreakPress();
    float HeldFor() const;

    float durationThreshold = 1.5f;
    FIELDS(durationThreshold);

    bool isPointerDown = false, longPressTriggered = false;
    double timePressStarted = 0;
};

}  // namespace Pellix
