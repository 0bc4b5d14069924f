/*
 * Keeps a scroll offset along one axis and moves the content to match. In each late update one of
 * three things drives it: a drag, whose speed is tracked; a timed glide; or free coasting with a
 * spring at the ends. They all go through MoveTo, which places the content and tells the subclass
 * and the listeners. Since those may scroll again, state is settled before they are called.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/assets/parse.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

// Rates are per second, speeds in UI units a second.
constexpr float kFriction = 2.6f, kEdgeFriction = 22, kSpring = 13, kVelocityTracking = 18;
constexpr float kRestingSpeed = 8, kRacingSpeed = 400;
constexpr float kMaxOverpull = 140;
constexpr float kWheelStep = 130, kWheelSeconds = 0.16f;

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::SetContent(Ref<RectTransform> rect) {
    content = rect;
    // Pins the content to its start, so that offset 0 shows the beginning.
    content->EditPlacement().anchor = ParseAs<Anchor>(horizontal ? "left-fill" : "top-fill");
}

// A glide that is cut short still reports, since somebody may be waiting for it.
void ScrollView::SetScrollPosition(float value) {
    const std::optional<Glide> cut = std::exchange(glide, std::nullopt);
    velocity = 0;
    const float target = Clamped(value);
    // Shifts the held point by the same amount, or the next OnDrag would pull the content back.
    grip += target - position;
    // Keeps the jump out of the finger's measured speed.
    lastPosition = target;
    MoveTo(target);
    if (cut) cut->onComplete();
}

void ScrollView::ScrollTo(float target, Easing easing, float duration, Callback<> onComplete) {
    if (duration <= 0) {
        SetScrollPosition(target);
        return onComplete();
    }
    velocity = 0;
    // The new glide is in place before the old one reports, so a callback that scrolls again
    // replaces it.
    if (const auto cut =
            std::exchange(glide, Glide{position, Clamped(target), duration, 0, easing, std::move(onComplete)}))
        cut->onComplete();
}

void ScrollView::MoveTo(float value) {
    // An unchanged position notifies nobody.
    if (std::exchange(position, value) == value) return;
    content->SetAnchoredPosition(horizontal ? Vec2(-value, 0) : Vec2(0, value));
    OnMoved();
    onScrolled();
}

bool ScrollView::Catch() { return std::abs(std::exchange(velocity, 0)) > kRacingSpeed; }

bool ScrollView::TurnWheel(float notches) {
    if (!draggable || !inertia || ScrollSize() <= 0) return false;
    // A jump that code is waiting for runs to its end.
    if (glide && glide->onComplete) return true;
    // Counts from the running glide's target, so quick notches add up: two of -1 from 0 aim for
    // 130, then 260.
    ScrollTo((glide ? glide->to : position) - notches * kWheelStep, Easing::OutSine, kWheelSeconds);
    return true;
}

bool ScrollView::WantsDrag(const PointerEvent& event) {
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    // A perfectly diagonal drag counts as vertical.
    return draggable && (travel.x > travel.y) == horizontal;
}

float ScrollView::Along(Vec2 screenPoint) const {
    const Vec2 local = GetRect().ScreenToLocal(screenPoint);
    return horizontal ? local.x : -local.y;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!draggable) return;
    isDragging = true;
    velocity = 0;
    // Takes the pointer's place before this event's movement, so that OnDrag can still apply that
    // movement.
    grip = position + Along(event.position - event.delta);
    // Whoever waits for a jump must still hear that it is over.
    if (const std::optional<Glide> cut = std::exchange(glide, std::nullopt)) cut->onComplete();
    onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging) return;
    const float wanted = grip - Along(event.position);
    const float beyond = wanted - Clamped(wanted);
    // Pulling past an end meets growing resistance: 280 beyond shows as 140 * 280 / 560 = 70, and
    // the overshoot stays below 140.
    MoveTo(Clamped(wanted) + kMaxOverpull * beyond / (std::abs(beyond) + 2 * kMaxOverpull));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(isDragging, false)) return;
    onEndDrag();
    if (!inertia) velocity = 0;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // A zero step would divide by zero in the speed below.
    if (!content || seconds <= 0) return;
    if (isDragging)
        velocity = Lerp(velocity, (position - lastPosition) / seconds, kVelocityTracking * seconds);
    else if (glide)
        StepGlide(seconds);
    else
        Coast(seconds);
    // Updated in all three modes, so a drag's first speed sample spans one frame. A finger held
    // still keeps sampling zero, which lets the speed die away before release.
    lastPosition = position;
}

void ScrollView::StepGlide(float seconds) {
    glide->elapsed += seconds;
    // Works on a copy and clears the finished glide before MoveTo, because a listener may start or
    // cut a glide. Otherwise the same completion could be reported twice.
    const Glide now = *glide;
    const bool arrives = now.elapsed >= now.duration;
    if (arrives) glide.reset();
    MoveTo(arrives ? now.to : LerpUnclamped(now.from, now.to, Eased(now.easing, now.elapsed / now.duration)));
    if (arrives) now.onComplete();
}

void ScrollView::Coast(float seconds) {
    const float moved = position + velocity * seconds, edge = Clamped(moved);
    // The overshoot shrinks exponentially: 60 units beyond an end and at rest, 0.1 seconds leave
    // about 16.
    const float beyond = std::clamp(moved - edge, -kMaxOverpull, kMaxOverpull) * std::exp(-kSpring * seconds);
    velocity *= std::exp(-(moved == edge ? kFriction : kEdgeFriction) * seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    // Snaps to the end within half a unit, since the decay alone would never quite arrive.
    MoveTo(std::abs(beyond) < 0.5f ? edge : edge + beyond);
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = 0;
    glide.reset();
}

}  // namespace Engine
