#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class GameObject;

// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position, pressPosition, delta;
    int clickCount = 1;   // Of clicks on the same object in quick succession.
    Ref<GameObject> hit;  // The topmost graphic under the pointer.
};

// A component takes part in pointer input by also deriving from any of these. An event goes to the nearest object,
// from the graphic that was hit upwards, that has a live handler for it.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also when a drag takes the pointer away.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    // Declining leaves the drag to an ancestor, as a sideways list inside an upright one does.
    virtual bool WantsDrag(const PointerEvent&) { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

// Has the last word on whether its object's graphic is hit.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace Engine
