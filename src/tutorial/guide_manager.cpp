#include "tutorial/guide_manager.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "tutorial/novice_manager.h"
#include "tutorial/readable.h"

namespace Pellix {
namespace {

constexpr float kDarkness = 0.7f;
constexpr float kHandStep = 4;
constexpr int kHandSamples = 10;
// Less of a text or a button than this may lie under the hand, which it leaves readable.
constexpr float kHandSliver = 0.04f;
constexpr float kHidesTooMuch = 1000;
constexpr int kHandSteps = 60;
constexpr int kHandStepsFurther = 12;
// Where a circle may go to keep its edge off what lies around its target: in steps of this share of the target's
// half-diagonal, so many each way; and how far its edge stays from what it clears.
constexpr float kCircleShift = 0.25f;
constexpr int kCircleShifts = 8;
constexpr float kClearOfEdge = 3;
// A hole kept to what lies around its target grows no wider than this many times the circle round it; one wider than
// that leaves the ring to its target. The ring's room.
constexpr float kWideHole = 1.6f;
constexpr float kRingRoom = 6;
// Off a pop-up, a hole may light no more of the screen than this to keep its edge off what lies around its target.
constexpr float kMostLit = 0.4f;

Rect InMask(RectTransform& mask, const Rect& onScreen) {
    return {mask.ScreenToLocal(onScreen.min), mask.ScreenToLocal(onScreen.max)};
}

float FarthestCorner(const Rect& rect, Vec2 from) {
    return glm::length(glm::max(glm::abs(rect.min - from), glm::abs(rect.max - from)));
}

float NearestPoint(const Rect& rect, Vec2 from) { return glm::length(glm::clamp(from, rect.min, rect.max) - from); }

// A circle holds the whole of its target, and the whole of whatever lies mostly within the circle around the target
// alone, or with `holdsAll` the whole of everything readable. Its edge should cut no other text or button, which would
// be left half read: it grows past one that it would cut, and may leave the target's middle if a smaller circle does it
// there. It grows no wider than `widest`: beyond that it would light most of the page and no longer show what to tap,
// so it leaves the fewest of them cut.
Image::Hole CircleOver(const Rect& area, const std::vector<Rect>& readable, float widest, bool holdsAll) {
    const Vec2 middle = area.Center();
    const float around = glm::length(area.Size() / 2.0f);
    std::vector<Vec2> centers;
    for (int x = -kCircleShifts; x <= kCircleShifts; ++x)
        for (int y = -kCircleShifts; y <= kCircleShifts; ++y)
            centers.push_back(middle + Vec2(x, y) * (around * kCircleShift));
    // The smallest circle round all of it lies in its middle, which may be further off than a small target's steps.
    if (holdsAll) {
        Rect all = area;
        for (const Rect& each : readable) all = {glm::min(all.min, each.min), glm::max(all.max, each.max)};
        centers.push_back(all.Center());
    }
    Image::Hole best;
    float bestCost = std::numeric_limits<float>::max();
    for (const Vec2& center : centers) {
        float radius = FarthestCorner(area, center);
        for (const Rect& each : readable)
            if (holdsAll || glm::length(each.Center() - middle) < around)
                radius = std::max(radius, FarthestCorner(each, center) + (holdsAll ? kClearOfEdge : 0));
        // Each pass grows it past one more of them at least.
        for (bool hasGrown = true; hasGrown;) {
            hasGrown = false;
            for (const Rect& each : readable)
                if (const float clear = FarthestCorner(each, center) + kClearOfEdge;
                    NearestPoint(each, center) < radius && clear > radius && clear <= widest)
                    radius = clear, hasGrown = true;
        }
        // A circle off the middle looks less sure of what it points at, so it must save more than it moves; one
        // that cuts something costs as much as a circle round the target again.
        float cost = radius + glm::length(center - middle);
        for (const Rect& each : readable)
            if (NearestPoint(each, center) < radius && FarthestCorner(each, center) > radius) cost += around;
        if (cost < bestCost) best = Image::Hole::Circle(center, radius), bestCost = cost;
    }
    return best;
}

// The picture of the hand for a tip, placed by its fingertip.
struct Hand {
    Affine turn;  // From the square's own space, its middle at the origin.
    float halfSide;

    Hand(const HandPose& pose, Vec2 fingertip) : halfSide(pose.halfSide) {
        const Affine arm = Affine::Placed(fingertip, pose.degrees);
        turn = Affine::Placed(arm(pose.fromFingertip), pose.degrees);
    }

    Vec2 Middle() const { return turn.origin; }
    bool Holds(Vec2 point) const {
        const Vec2 local = turn.Inverse(point);
        return std::max(std::abs(local.x), std::abs(local.y)) <= halfSide;
    }
    // Sampled both ways, which is close enough for a hand.
    int Covers(const Rect& rect) const {
        int count = 0;
        for (int x = 0; x <= 4; ++x)
            for (int y = 0; y <= 4; ++y) {
                count += Holds(glm::mix(rect.min, rect.max, Vec2(x, y) / 4.0f));
                count += rect.Contains(turn(halfSide * (Vec2(x, y) / 2.0f - 1.0f)));
            }
        return count;
    }
    // The share of the rectangle that it hides, either where it rests or bobbed back.
    float Hides(const Rect& rect, Vec2 bobbed) const {
        int count = 0;
        for (int x = 0; x < kHandSamples; ++x)
            for (int y = 0; y < kHandSamples; ++y) {
                const Vec2 point = glm::mix(rect.min, rect.max, (Vec2(x, y) + 0.5f) / float(kHandSamples));
                count += Holds(point) || Holds(point - bobbed);
            }
        return static_cast<float>(count) / (kHandSamples * kHandSamples);
    }
    // A hand may reach in from the edge of the screen, but not from beyond it.
    bool FitsIn(const Rect& room, Vec2 fingertip) const {
        const Rect inner{room.min + halfSide / 2, room.max - halfSide / 2};
        return inner.Contains(Middle()) && inner.Contains(fingertip);
    }
};

// The fingertip rests just outside the target, so that the hand hides none of it, at the place that hides the least of
// whatever else the player may read, wherever its bobbing takes it: off the middle of the target, or off one of its
// ends or corners, and further out along its arm if that hides less. The side that the step asks for wins a tie.
// None when every place hides more than a sliver of something.
std::optional<std::pair<GuideTipType, Vec2>> PlaceHand(GuideTipType asked, const Rect& target, const Rect& room,
                                                       const std::vector<Rect>& readable,
                                                       const std::array<HandPose, 4>& poses, float bob) {
    std::pair best{asked, target.Center()};
    float bestCost = std::numeric_limits<float>::max();
    for (const GuideTipType tip : {asked, GuideTipType::CircleLeft, GuideTipType::CircleRight,
                                   GuideTipType::CircleLeftBottom, GuideTipType::CircleRightBottom}) {
        const HandPose& pose = poses.at(ToInt(tip));
        const Vec2 away = glm::normalize(Hand(pose, {}).Middle());
        const Vec2 bobbed = Affine::Placed({}, pose.degrees)(Vec2(0, -bob));
        for (const Vec2& from : {Vec2(0.5f), Vec2(0, 0.5f), Vec2(1, 0.5f), Vec2(0.5f, 0), Vec2(0.5f, 1), Vec2(0),
                                 Vec2(1), Vec2(0, 1), Vec2(1, 0)}) {
            Vec2 fingertip = glm::mix(target.min, target.max, from);
            for (int step = 0; step < kHandSteps && Hand(pose, fingertip).Covers(target) > 0; ++step)
                fingertip += away * kHandStep;
            if (Hand(pose, fingertip).Covers(target) > 0) continue;
            // A little further costs less than a little covered.
            for (int further = 0; further <= kHandStepsFurther; ++further, fingertip += away * kHandStep) {
                const Hand hand(pose, fingertip);
                if (!hand.FitsIn(room, fingertip)) continue;
                float cost = static_cast<float>(further) / kHandStepsFurther;
                for (const Rect& each : readable)
                    if (const float share = hand.Hides(each, bobbed); share > 0)
                        cost += share > kHandSliver ? kHidesTooMuch : share;
                if (cost < bestCost) best = {tip, fingertip}, bestCost = cost;
            }
        }
    }
    if (bestCost >= kHidesTooMuch) return std::nullopt;
    return best;
}

// The share of the screen that a circle lights, sampled.
float LitShare(const Image::Hole& hole, const Rect& screen) {
    constexpr int kSamples = 32;
    int lit = 0;
    for (int x = 0; x < kSamples; ++x)
        for (int y = 0; y < kSamples; ++y)
            lit += glm::length(glm::mix(screen.min, screen.max, (Vec2(x, y) + 0.5f) / float(kSamples)) - hole.center) <
                   hole.halfSize.x;
    return static_cast<float>(lit) / (kSamples * kSamples);
}

Image::Hole HoleOver(RectTransform& target, GuideShapeType shape, RectTransform& mask,
                     const std::vector<Rect>& readable) {
    const Rect area = InMask(mask, target.ScreenRect());
    if (shape != GuideShapeType::Circle) return {area.Center(), area.Size() / 2.0f - RaycastMargins(target)};
    // A pop-up is all that the step is about: every text and button of it is lit, however far from the target.
    // Elsewhere a circle grown past all that its edge would cut may light most of a busy page, and then no longer shows
    // what to tap: it keeps to what lies around its target instead.
    constexpr float kNoEnd = std::numeric_limits<float>::max();
    const Ref<PellixUIBasePage> focused = PellixUIManager::FocusedPage();
    if (focused && focused->IsPopUp) return CircleOver(area, readable, kNoEnd, true);
    const Image::Hole free = CircleOver(area, readable, kNoEnd, false);
    if (LitShare(free, mask.LocalRect()) <= kMostLit) return free;
    return CircleOver(area, readable, kWideHole * glm::length(area.Size() / 2.0f), false);
}

void SendDone() { PellixNoviceManager::Instance()->PostExecute(); }

}  // namespace

REGISTER_COMPONENT(PellixGuideManager);

Vec2 RaycastMargins(const RectTransform& target) {
    const Ref<Image> image = target.GetComponent<Image>();
    const Vec4 margins = image ? image->RaycastPadding() : Vec4();
    return margins.x != 0 ? Vec2(margins.x + margins.z, margins.y + margins.w) : Vec2();
}

void PellixGuideManager::Init() {
    mask = GetComponent<Image>();
    // Each tip is laid out as a turned square picture behind its fingertip.
    const std::array tips{circleLeftTip, circleRightTip, circleLeftBottomTip, circleRightBottomTip};
    for (int i = 0; i < Count(tips); ++i) {
        const Ref<Image> picture = tips[i]->Object().GetComponentInChildren<Image>(Inactive::Include);
        handPoses[i] = {.degrees = tips[i]->Object().LocalEulerAngles().z,
                        .fromFingertip = picture->GetRect().AnchoredPosition(),
                        .halfSide = picture->GetRect().Size().x / 2};
    }
    Hide();
}

void PellixGuideManager::Show(Ref<RectTransform> newTarget, float darkness) {
    scrollRect = {};
    target = newTarget;
    SetActive(true);
    mask->SetAlpha(darkness);
}

void PellixGuideManager::Guide(Ref<RectTransform> newTarget, GuideShapeType shape, GuideTipType tip, bool dims) {
    Show(newTarget, dims ? kDarkness : 0);
    isPointing = false;
    std::vector<Rect> readable = ReadableInFocus();
    for (Rect& each : readable) each = InMask(mask->GetRect(), each);
    const Image::Hole hole = HoleOver(*target, shape, mask->GetRect(), readable);
    mask->SetHole(hole);
    // The ring marks what to tap: the hole's edge, unless the hole grew much larger than its target to clear what lies
    // around it, when the ring closes round the target alone.
    const Rect area = InMask(mask->GetRect(), target->ScreenRect());
    const float around = glm::length(area.Size() / 2.0f) + kRingRoom;
    const bool isWide = hole.halfSize.x > kWideHole * around;
    ring->SetActive(shape == GuideShapeType::Circle);
    ring->SetAnchoredPosition(isWide ? area.Center() : hole.center);
    ring->SetSize(Vec2(isWide ? around : hole.halfSize.x) * 2.0f);
    if (tip == GuideTipType::None) return ShowTip(tip, hole.center);
    // Where the hand would hide the page, the ring alone shows the way.
    isPointing = true;
    const auto hand = PlaceHand(tip, area, mask->GetRect().LocalRect(), readable, handPoses, handBob);
    if (!hand) return ShowTip(GuideTipType::None, hole.center);
    ShowTip(hand->first, hand->second);
}

void PellixGuideManager::BlockAll() {
    Show({}, 0);
    isPointing = false;
    mask->SetHole({});
    ring->SetActive(false);
    ShowTip(GuideTipType::None, {});
}

void PellixGuideManager::ShowTip(GuideTipType tip, Vec2 position) {
    shownTip = tip;
    const std::array tips{circleLeftTip, circleRightTip, circleLeftBottomTip, circleRightBottomTip};
    for (int i = 0; i < Count(tips); ++i) {
        tips[i]->SetActive(i == ToInt(tip));
        tips[i]->SetAnchoredPosition(position);
    }
}

Rect PellixGuideManager::HandArea() const {
    if (!IsActiveInHierarchy() || !IsShowingTip()) return {};
    const std::array tips{circleLeftTip, circleRightTip, circleLeftBottomTip, circleRightBottomTip};
    const Ref<Image> picture = tips[ToInt(shownTip)]->Object().GetComponentInChildren<Image>();
    if (!picture) return {};
    const Rect rest = picture->GetRect().ScreenRect();
    const float bob = handBob * rest.Width() / picture->GetRect().Size().x;
    return {rest.min - bob, rest.max + bob};
}

bool PellixGuideManager::IsInHole(const PointerEvent& event) const {
    return target && target->ContainsScreenPoint(event.position);
}

void PellixGuideManager::OnPointerClick(const PointerEvent& event) {
    if (DragEnable || !IsInHole(event)) return;
    if (!PassEventEnable || PassClick(event)) SendDone();
}

bool PellixGuideManager::PassClick(const PointerEvent& event) const {
    for (const Ref<GameObject>& hit : EventSystem::RaycastAll(event.position)) {
        if (hit.Get() != &Object() && EventSystem::Send(hit, &ClickHandler::OnPointerClick, event)) return true;
    }
    return false;
}

void PellixGuideManager::OnBeginDrag(const PointerEvent& event) {
    if (DragEnable && IsInHole(event) && !scrollRect) {
        const auto hits = EventSystem::RaycastAll(event.position);
        const auto found =
            std::ranges::find_if(hits, [](const auto& hit) { return hit->template Query<ScrollView>(); });
        if (found != hits.end()) scrollRect = *found;
    }
    PassDrag(&DragHandler::OnBeginDrag, event);
}

void PellixGuideManager::PassDrag(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) const {
    if (!DragEnable || !scrollRect || !IsInHole(event)) return;
    EventSystem::Send(scrollRect, method, event);
    SendDone();
}

}  // namespace Pellix
