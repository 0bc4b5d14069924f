/*
 * Tracks the press state and its sinking animation, and runs a button's handlers on a click.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"

namespace Engine {

REGISTER_COMPONENT(Selectable);
REGISTER_COMPONENT(Button);

Ref<Image> Selectable::GetImage() const { return GetComponent<Image>(); }

float Selectable::Sinking() const {
    constexpr float kRiseSeconds = 0.12f;
    if (!sinks) return 0;
    // Eases back after release: 0.03 seconds later it is 0.75.
    return IsPressed() ? 1 : 1 - Clamp01(static_cast<float>(Time::UnscaledTime() - releasedAt) / kRiseSeconds);
}

void Selectable::SetPressed(bool pressed) {
    // Only a real release is stamped, so a later exit event cannot restart the rise.
    if (std::exchange(isPressed, pressed) && !pressed) releasedAt = Time::UnscaledTime();
}

void Button::Press() {
    boundHandler();
    onClick();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (Interactable()) Press();
}

}  // namespace Engine
