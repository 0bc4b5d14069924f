/*
 * Reduces the fingers on the screen to one drag and pinch per frame. Without a finger on the
 * world, both centres are the pointer's position, so nothing moves.
 */
#include "engine/picking/gestures.h"

#include "engine/input/input.h"

namespace Engine {

Gesture Gesture::Current() {
    Gesture gesture{.center = Input::PointerPosition(), .previousCenter = Input::PointerPosition()};
    const Input::Finger* held[2] = {};
    int count = 0;
    for (const Input::Finger& finger : Input::Fingers()) {
        if (finger.wentUp) continue;
        gesture.isPressed = true;
        if (finger.beganOverUi) continue;
        // A third finger on the world cancels the whole gesture, which then counts as not pressed.
        if (count == Count(held)) return {};
        held[count++] = &finger;
    }
    if (count == 0) return gesture;

    // A single finger is both first and last: the centre is its own position, and the span of 0
    // leaves the ratio at 1.
    const Input::Finger &first = *held[0], &last = *held[count - 1];
    gesture.center = (first.position + last.position) / 2.0f;
    gesture.previousCenter = (first.previous + last.previous) / 2.0f;
    const float span = glm::distance(first.position, last.position);
    const float previousSpan = glm::distance(first.previous, last.previous);
    // Fingers that spread from 100 to 200 apart give 0.5.
    if (span > 0 && previousSpan > 0) gesture.pinchRatio = previousSpan / span;
    return gesture;
}

}  // namespace Engine
