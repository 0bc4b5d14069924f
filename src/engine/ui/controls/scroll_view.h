#pragma once

#include "engine/animation/easing.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/layout/rect_transform.h"

namespace Engine {

// Moves its content behind its own rectangle, with inertia and springy ends, in unscaled time.
// Positions and velocities count from the start, the top or the left, towards the end.
class ScrollView : public UiComponent, public DragHandler {
public:
    Axis GetAxis() const { return horizontal ? kHorizontal : kVertical; }
    Ref<RectTransform> Content() const { return content; }
    void SetContent(Ref<RectTransform> rect);
    float ContentSize() const { return content->Size()[GetAxis()]; }
    float ViewportSize() const { return GetRect().Size()[GetAxis()]; }
    // How far it can scroll.
    float ScrollSize() const { return std::max(0.0f, ContentSize() - ViewportSize()); }

    float ScrollPosition() const { return position; }
    void SetScrollPosition(float value);
    // 0 at the start and 1 at the end.
    float NormalizedPosition() const { return InverseLerp(0, ScrollSize(), position); }
    void SetNormalizedPosition(float fraction) { SetScrollPosition(fraction * ScrollSize()); }
    // Stops at the ends. Without a duration it arrives, and calls back, at once.
    void ScrollTo(float target, Easing easing, float duration, Callback<> onComplete = {});

    float Velocity() const { return velocity; }
    void SetVelocity(float value) { velocity = value; }
    bool IsScrolling() const { return isDragging || velocity != 0; }
    bool IsDragging() const { return isDragging; }
    bool IsTweening() const { return glide.has_value(); }
    void SetDraggable(bool value) { draggable = value; }

    // A finger has landed: stops coasting, and tells whether it was racing.
    bool Catch();
    // False when it has nowhere to go.
    bool TurnWheel(float notches);
    bool WantsDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Signal<> onBeginDrag, onEndDrag, onScrolled;

    void OnLateUpdate() override;

protected:
    void OnDisable() override;
    virtual void OnMoved() {}

private:
    struct Glide {
        float from, to, duration, elapsed;
        Easing easing;
        Callback<> onComplete;
    };

    void MoveTo(float value);
    float Clamped(float value) const { return std::max(0.0f, std::min(value, ScrollSize())); }
    float Along(Vec2 screenPoint) const;
    void StepGlide(float seconds);
    void Coast(float seconds);

    bool horizontal = false, draggable = true, inertia = true;
    FIELDS(horizontal, draggable, inertia);

    Ref<RectTransform> content;
    float position = 0, velocity = 0, lastPosition = 0;
    bool isDragging = false;
    float grip = 0;  // The point of the content that the finger holds.
    std::optional<Glide> glide;
};

}  // namespace Engine
