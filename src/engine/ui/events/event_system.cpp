/*
 * Turns fingers and the wheel into calls on UI objects once per frame. Dispatch raycasts where a
 * finger lands, opens a Touch on the object found, moves it every frame and closes it on release.
 * The press and click receivers are chosen at the landing, a drag receiver only once the finger
 * has travelled far enough. One touch is kept for the whole file, so a second finger sends no
 * events while the first is down.
 */
#include "engine/ui/events/event_system.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/draw/visible_graphics.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine::EventSystem {
namespace {

constexpr float kDragThreshold = 12;  // UI units.
constexpr double kDoubleClickSeconds = 0.3;

// The clip is tested in screen space but the padded rectangle in the graphic's own, hence the
// inverse transform between them. A left margin of 10 moves that edge 10 units inwards. The filter
// is asked last, and gets the screen point.
bool IsHit(const VisibleGraphic& visible, Vec2 point) {
    Graphic& graphic = *visible.graphic;
    if (!visible.takesInput || !graphic.IsRaycastTarget() || !visible.brush.clip.Contains(point)) return false;
    const Vec4 margins = graphic.RaycastPadding();
    const Rect area = Edges{{margins.x, margins.y}, {margins.z, margins.w}}.Shrink(graphic.GetRect().LaidOutRect());
    if (!area.Contains(visible.restingToScreen.Inverse(point))) return false;
    RaycastFilter* filter = graphic.Object().Query<RaycastFilter>();
    return !filter || filter->IsRaycastLocationValid(point);
}

// An empty object is allowed, since Send then delivers nothing. Release counts on this when
// nothing was pressed or dragged.
template <class Handler>
void Notify(Ref<GameObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    Log::Guarded("a pointer event", [&] { Send(object, method, event); });
}

// One finger's stay on the UI, from press to release.
class Touch {
public:
    // Receivers are looked up once and kept, so the release reaches the object that got the press,
    // wherever the finger ends. A caught list clears the press and the click but not the origin,
    // so the same touch can still drag it.
    Touch(const Input::Finger& finger, Ref<GameObject> hit)
        : fingerId(finger.id),
          event{.position = finger.position, .pressPosition = finger.position, .hit = hit},
          pressed(FindHandler<PressHandler>(hit)),
          clicked(FindHandler<ClickHandler>(hit)),
          origin(hit) {
        // A touch that stops a racing list was not meant for whatever happened to pass under it.
        for (Ref<GameObject> each = hit; each; each = each->Parent())
            if (auto* view = each->Query<ScrollView>(); view && view->Catch()) pressed = clicked = {};
        Notify(pressed, &PressHandler::OnPointerDown, event);
    }

    void Move(Vec2 position) {
        event.delta = position - event.position;
        event.position = position;
        if (event.delta == Vec2(0)) return;
        if (!dragged) TryBeginDrag();
        if (dragged) return Notify(dragged, &DragHandler::OnDrag, event);
        // Handlers are compared, not hits, so sliding from a button's label to its background is
        // no exit. The exit is sent once per touch, and coming back does not undo it.
        if (pressed && !hasLeft && FindHandler<PressHandler>(Raycast(position)) != pressed) {
            hasLeft = true;
            Notify(pressed, &PressHandler::OnPointerExit, event);
        }
    }

    void Release() {
        event.hit = Raycast(event.position);
        Notify(pressed, &PressHandler::OnPointerUp, event);
        Notify(dragged, &DragHandler::OnEndDrag, event);
        // A click needs the finger to lift over the object that it began on; both searches go
        // upwards, so a different child of that object will do.
        if (!clicked || FindHandler<ClickHandler>(event.hit) != clicked) return;
        event.clickCount = CountClick(clicked);
        Notify(clicked, &ClickHandler::OnPointerClick, event);
    }

    const int fingerId;

private:
    void TryBeginDrag() {
        // The event is in pixels and the threshold in UI units: at a scale factor of 2 the finger
        // must travel 24 pixels. If every handler declines, the next movement asks them all again.
        if (glm::distance(event.position, event.pressPosition) < kDragThreshold * UiCamera::ScaleFactor()) return;
        for (Ref<GameObject> each = FindHandler<DragHandler>(origin); each && !dragged;
             each = FindHandler<DragHandler>(each->Parent()))
            if (each->Query<DragHandler>()->WantsDrag(event)) dragged = each;
        if (!dragged) return;

        // Clearing the press here keeps Release from sending a second OnPointerUp. An object that
        // takes both presses and drags keeps its press, and its click too.
        if (pressed != dragged) Notify(std::exchange(pressed, {}), &PressHandler::OnPointerUp, event);
        if (clicked != dragged) clicked = {};
        Notify(dragged, &DragHandler::OnBeginDrag, event);
    }

    static int CountClick(Ref<GameObject> target) {
        static struct {
            Ref<GameObject> target;
            double time = 0;
            int count = 0;
        } last;
        // The gap is measured from the previous click, not the first: clicks at 0, 0.2 and 0.4
        // seconds count 1, 2 and 3.
        const bool repeats = last.target == target && Time::UnscaledTime() - last.time < kDoubleClickSeconds;
        last = {target, Time::UnscaledTime(), repeats ? last.count + 1 : 1};
        return last.count;
    }

    PointerEvent event;
    Ref<GameObject> pressed, clicked, dragged, origin;
    bool hasLeft = false;
};

std::optional<Touch> touch;

void TurnWheel(float notches) {
    const Ref<GameObject> hit = Raycast(Input::PointerPosition());
    for (Ref<GameObject> each = hit; each; each = each->Parent())
        if (auto* view = each->Query<ScrollView>(); view && view->TurnWheel(notches)) return;
}

void Dispatch() {
    for (Input::Finger& finger : Input::Fingers()) {
        if (finger.wentDown) {
            const Ref<GameObject> hit = Raycast(finger.position);
            // Set for every finger that lands, including one that the touch in progress keeps from
            // working the UI.
            finger.beganOverUi = static_cast<bool>(hit);
            if (hit && (!touch || touch->fingerId == finger.id)) touch.emplace(finger, hit);
        }
        if (!touch || touch->fingerId != finger.id) continue;
        touch->Move(finger.position);
        if (finger.wentUp) {
            touch->Release();
            touch.reset();
        }
    }
    if (Input::Wheel() != 0) TurnWheel(Input::Wheel());
}

// Before the world's own picking, which asks whether a finger began over the UI.
const FrameSystem dispatch(Phase::Input, "ui events", &Dispatch, -100);

}  // namespace

// Only the few hits are put in order, front first, rather than everything that shows.
std::vector<Ref<GameObject>> RaycastAll(Vec2 screenPoint) {
    std::vector<const VisibleGraphic*> hits;
    for (const VisibleGraphic& each : CollectVisibleGraphicsUnordered())
        if (IsHit(each, screenPoint)) hits.push_back(&each);
    // Sorted by descending depth, so the front comes first.
    std::ranges::sort(hits, std::ranges::greater{}, [](const VisibleGraphic* each) { return DepthOf(*each); });
    std::vector<Ref<GameObject>> found;
    for (const VisibleGraphic* each : hits) found.emplace_back(&each->graphic->Object());
    return found;
}

Ref<GameObject> Raycast(Vec2 screenPoint) {
    const std::span<const VisibleGraphic> visible = CollectVisibleGraphics();
    // The list runs from back to front, so the walk starts at its end and the first hit is the
    // topmost.
    for (auto each = visible.rbegin(); each != visible.rend(); ++each)
        if (IsHit(*each, screenPoint)) return &each->graphic->Object();
    return {};
}

}  // namespace Engine::EventSystem
