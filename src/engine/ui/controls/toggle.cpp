/*
 * Flips a flag on clicks and swaps two optional children to match, before listeners hear of it;
 * setting the same state again notifies nobody.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/registry.h"

namespace Engine {

REGISTER_COMPONENT(Toggle);

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Interactable()) SetIsOn(!isOn);
}

}  // namespace Engine
