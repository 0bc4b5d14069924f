/*
 * Holds a number within a range and shows it as a fill amount and a handle position. Presses and
 * drags turn the pointer's place along the width into a value; SetValue rounds it if asked, clamps
 * it and notifies on a change.
 */
#include "engine/ui/controls/slider.h"

#include "engine/scene/registry.h"
#include "engine/ui/graphics/image.h"

namespace Engine {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float newValue) {
    newValue = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
    if (std::exchange(value, newValue) == newValue) return;
    Show();
    onValueChanged(value);
}

void Slider::SetRange(float least, float most) {
    minValue = least;
    maxValue = most;
    SetValue(value);
    // Repeated because an unchanged value can still move: 1 is full in 0 to 1, but a quarter in 0
    // to 4.
    Show();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Interactable()) return;
    const Rect track = GetRect().LocalRect();
    SetValue(
        Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, GetRect().ScreenToLocal(event.position).x)));
}

void Slider::Show() {
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fillImage) fillImage->SetFillAmount(fraction);
    if (handle) handle->EditPlacement().anchor = Anchor{{fraction, 0.5f}, {fraction, 0.5f}, {fraction, 0.5f}};
}

}  // namespace Engine
