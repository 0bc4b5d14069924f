#pragma once

#include "engine/ui/controls/button.h"

namespace Engine {

// A switch. It shows its child `whenOn` or its child `whenOff`, where it has them.
class Toggle : public Selectable, public ClickHandler {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> onValueChanged;

private:
    void OnCreate() override { SetIsOnWithoutNotify(isOn); }

    bool isOn = false;
    OptionalRef<GameObject> whenOn, whenOff;
    FIELDS(isOn, whenOn, whenOff);
};

}  // namespace Engine
