#pragma once

#include "engine/core/named_enum.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/forward.h"
#include "framework/core/singleton.h"

namespace Pellix {

NAMED_ENUM(GuideShapeType, Rect, Circle);
// Where the hand comes from.
NAMED_ENUM(GuideTipType, CircleLeft, CircleRight, CircleLeftBottom, CircleRightBottom, None);

// How a tip's hand lies: turned about its fingertip, and its square picture's middle from the fingertip, unturned.
struct HandPose {
    float degrees = 0;
    Vec2 fromFingertip{0};
    float halfSide = 0;
};

// The mask that leaves a hole over what the player should tap. It catches every touch, those in the hole too, and
// decides itself which of them go on to what lies beneath.
class PellixGuideManager : public Singleton<PellixGuideManager>, public ClickHandler, public DragHandler {
public:
    void Init();
    void Hide() const { SetActive(false); }
    // Without `dims`, it shows the ring and the hand over a page that the player should see whole, such as a reveal.
    void Guide(Ref<RectTransform> newTarget, GuideShapeType shape, GuideTipType tip, bool dims = true);
    // Invisible, and without a hole.
    void BlockAll();
    void ShowTip(GuideTipType tip, Vec2 position);
    bool IsShowingTip() const { return shownTip != GuideTipType::None; }
    // The pointing hand on screen, wherever its bobbing takes it; empty while none shows.
    Rect HandArea() const;
    // Whether the hole asks for a tap on its target, with a hand or, where a hand would hide the page, without.
    bool IsPointing() const { return isPointing; }
    // What the player is asked to touch now, if anything.
    Ref<RectTransform> Target() const { return IsActiveInHierarchy() ? target : nullptr; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { PassDrag(&DragHandler::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { PassDrag(&DragHandler::OnEndDrag, event); }

    // Drags in the hole go on to the list beneath, and clicks do nothing.
    bool DragEnable = false;
    // A click in the hole counts only if something beneath takes it.
    bool PassEventEnable = true;

private:
    void Show(Ref<RectTransform> newTarget, float darkness);
    bool IsInHole(const PointerEvent& event) const;
    bool PassClick(const PointerEvent& event) const;
    void PassDrag(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) const;

    Ref<RectTransform> circleLeftTip, circleRightTip, circleLeftBottomTip, circleRightBottomTip, ring;
    // How far the hand bobs back along its arm.
    float handBob = 0;
    FIELDS(circleLeftTip, circleRightTip, circleLeftBottomTip, circleRightBottomTip, ring, handBob);
    std::array<HandPose, 4> handPoses;
    GuideTipType shownTip = GuideTipType::None;
    bool isPointing = false;
    Ref<Image> mask;
    Ref<RectTransform> target;
    Ref<GameObject> scrollRect;
};

// The room that a graphic's raycast margins take from its width and height. Without a left margin they do not count.
Vec2 RaycastMargins(const RectTransform& target);

}  // namespace Pellix
