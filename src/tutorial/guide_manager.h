#pragma once

#include "engine/core/named_enum.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/forward.h"
#include "engine/ui/graphics/image.h"
#include "framework/core/singleton.h"
#include "tutorial/hand_placement.h"

namespace Pellix {

NAMED_ENUM(GuideShapeType, Rect, Circle);
// Where the hand comes from.
NAMED_ENUM(GuideTipType, CircleLeft, CircleRight, CircleLeftBottom, CircleRightBottom, None);

// The mask that leaves a hole over what the player should tap. It catches every touch, those in the hole too, and
// decides itself which of them go on to what lies beneath.
class PellixGuideManager : public Singleton<PellixGuideManager>,
                           public PressHandler,
                           public ClickHandler,
                           public DragHandler {
public:
    void Init();
    void Hide();
    // Without `dims`, it shows the ring and the hand over a page that the player should see whole, such as a reveal.
    void Guide(Ref<RectTransform> newTarget, GuideShapeType shape, GuideTipType tip, bool dims = true);
    // Invisible, and without a hole.
    void BlockAll();
    // Places itself again from nothing for what it was last asked, as at the start of a step: what it keeps from one
    // placement to the next never shows otherwise.
    void PlaceAfresh();
    void ShowTip(GuideTipType tip, Vec2 position);
    bool IsShowingTip() const { return shownTip != GuideTipType::None; }
    // The pointing hand on screen, wherever its bobbing takes it; empty while none shows.
    Rect HandArea() const;
    // Whether the hole asks for a tap on its target with a hand.
    bool IsPointing() const { return isPointing; }
    // The hand that the step asked for where it points; `None` while it asks for none, blocks all touches or is hidden.
    GuideTipType AskedTip() const { return placedFor && Target() ? placedFor->tip : GuideTipType::None; }
    // The hole on screen, with its shape; none while it blocks all touches or is hidden.
    std::optional<Image::Hole> HoleOnScreen() const;
    // The ring round the hole, on screen, as laid out before it ripples out; empty while none shows.
    Rect RingOnScreen() const;
    // The fingertip of the hand that shows, on screen.
    std::optional<Vec2> FingertipOnScreen() const;
    // What the player is asked to touch now, if anything.
    Ref<RectTransform> Target() const { return IsActiveInHierarchy() ? target : nullptr; }
    // The element that a step points at, from when it finds it until the step ends. Whatever moves or takes turns by
    // itself holds that element still and in view meanwhile.
    void PointAt(Ref<GameObject> element) { pointedAt = std::move(element); }
    Ref<GameObject> PointedAt() const { return IsActiveInHierarchy() ? pointedAt : nullptr; }
    bool IsPointingInto(const GameObject& object) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { PassDrag(&DragHandler::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { PassDrag(&DragHandler::OnEndDrag, event); }

    // Drags in the hole go on to the list beneath, and clicks do nothing.
    bool DragEnable = false;
    // A click in the hole counts only if something beneath takes it.
    bool PassEventEnable = true;

private:
    // Where a placement of the hole, the ring and the hand looked at what the page shows: a button that lies clear of
    // the room that the hole may take and of every place where the hand was tried changes nothing in it, whether it
    // moves, comes or goes, nor does a text that lies clear of those and of the span where it would hold the ring's
    // ripple in.
    struct Weighed {
        Rect holeRoom{Vec2(0), Vec2(-1)}, rippleSpan{Vec2(0), Vec2(-1)};
        Rect handsTried{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

        bool Meets(const Rect& each, bool isText) const;
    };
    // What a placement was made for, in the mask's space. While none of it changes, the hole, the ring and the hand
    // stay as they are.
    struct View {
        Ref<RectTransform> target;
        GuideShapeType shape = GuideShapeType::Circle;
        GuideTipType tip = GuideTipType::None;
        // Whether the mask dims what lies beyond the hole.
        bool dims = true;
        // What a tap reaches, and what the player sees of it: the element drawn, without the reach that its taps are
        // given beyond it.
        Rect area, drawn, room;
        std::vector<Rect> texts, buttons;
        Weighed weighed;
        // Whether a placement made for this view holds for `now`.
        bool Holds(const View& now) const;
    };

    void Place(View& view);
    void PlaceHand(View& view, const Image::Hole& hole);
    void ShowRing(const Image::Hole& hole, const std::vector<Rect>& texts);
    void Ripple();
    float RingWidth() const;
    Rect MaskToScreen(const Rect& inMask) const;
    void Show(Ref<RectTransform> newTarget, float darkness);
    bool IsInHole(Vec2 point) const;
    std::vector<Ref<GameObject>> Beneath(Vec2 point) const;
    bool PassClick(const PointerEvent& event) const;
    void PassDrag(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) const;

    Ref<RectTransform> circleLeftTip, circleRightTip, circleLeftBottomTip, circleRightBottomTip, ring;
    // How far the hand bobs back along its arm.
    float handBob = 0;
    // How far the ring's ripple grows past the hole's edge where no text lies near.
    float ringRipple = 0;
    FIELDS(circleLeftTip, circleRightTip, circleLeftBottomTip, circleRightBottomTip, ring, handBob, ringRipple);
    // The four above, in the order of `GuideTipType`, and how each lays out its hand.
    std::array<Ref<RectTransform>, 4> tips;
    std::array<HandPose, 4> handPoses;
    GuideTipType shownTip = GuideTipType::None;
    bool isPointing = false;
    Ref<Image> mask;
    Ref<RectTransform> target;
    Ref<GameObject> pointedAt, scrollRect;
    // What lay beneath the finger, in the hole, when it went down: a tap goes there, whatever has moved since.
    std::vector<Ref<GameObject>> pressedBeneath;
    std::optional<View> placedFor;
    // How far the ripple grows past the hole's edge now, clear of the texts beyond it.
    float rippleGrowth = 0;
    // What the hand's search keeps from one placement to the next, till the mask blocks all touches.
    std::unique_ptr<HandSearch> handSearch;
};

// The room that a graphic's raycast margins take from its width and height. Without a left margin they do not count.
Vec2 RaycastMargins(const RectTransform& target);

}  // namespace Pellix
