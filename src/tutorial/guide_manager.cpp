#include "tutorial/guide_manager.h"

#include <ranges>

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "tutorial/hole_shape.h"
#include "tutorial/novice_manager.h"
#include "tutorial/readable.h"

namespace Pellix {
namespace {

constexpr float kDarkness = 0.7f;

Rect InMask(RectTransform& mask, const Rect& onScreen) {
    return {mask.ScreenToLocal(onScreen.min), mask.ScreenToLocal(onScreen.max)};
}

// A button that is the target, or holds it, as the button round a label does: the hole and the hand are its own.
bool HoldsTarget(const Rect& button, const Rect& target) { return button.Contains(target.Center()); }

// What the hole must keep its edge off: the texts, and the middles of the buttons that are not the target's, neither
// holding it nor lying inside it.
AroundTarget Around(const Rect& target, const std::vector<Rect>& texts, const std::vector<Rect>& buttons, float rim) {
    AroundTarget around{.texts = texts, .buttons = {}, .others = {}, .rim = rim};
    for (const Rect& each : buttons)
        if (!HoldsTarget(each, target) && !target.Contains(each.Center())) {
            around.buttons.push_back(each.Center());
            around.others.push_back(each);
        }
    return around;
}

// What the hand should hide as little of as it may: every text, the target's label too, and the other buttons.
std::vector<Rect> UnderHand(const Rect& target, const std::vector<Rect>& texts, const std::vector<Rect>& buttons) {
    std::vector<Rect> readable = texts;
    for (const Rect& each : buttons)
        if (!HoldsTarget(each, target)) readable.push_back(each);
    return readable;
}

bool IsInCity(const Ref<GameObject>& element) {
    return element &&
           std::ranges::none_of(PagesInView(), [&](const auto& page) { return element->IsWithin(page->Object()); });
}

// The part of the tap area that the element pointed at draws, round the same middle: a button given reach beyond its
// picture is lit as it is drawn, and so is a star or a dial over the city within the room that the step's rectangle
// gives a tap on it, so that the light stops short of a neighbour that the tap area meets.
Rect Drawn(const Rect& area, const Ref<GameObject>& element, RectTransform& mask) {
    const Ref<RectTransform> rect = element ? element->GetComponent<RectTransform>() : nullptr;
    if (!rect) return area;
    Vec2 size = area.Size();
    // Over the city the step's rectangle has a size of its own; on a page it is the element's, with its reach.
    if (IsInCity(element))
        size = glm::min(InMask(mask, rect->ScreenRect()).Size(), size);
    else if (const Vec2 margins = RaycastMargins(*rect);
             margins != Vec2() && glm::all(glm::greaterThan(rect->Size() - margins, Vec2(0))))
        size *= glm::min(rect->Size() / (rect->Size() - margins), Vec2(1));
    return {area.Center() - size / 2.0f, area.Center() + size / 2.0f};
}

void SendDone() { PellixNoviceManager::Instance()->PostExecute(); }

void RoundCorners(Image& outline, float radius) {
    const Shape* shape = outline.CurrentShape();
    if (!shape || std::ranges::all_of(shape->layers, [&](const auto& layer) { return layer.radii == Vec4(radius); }))
        return;
    Shape rounded = *shape;
    for (Shape::Layer& layer : rounded.layers) layer.radii = Vec4(radius);
    outline.SetShape(std::move(rounded));
}

}  // namespace

REGISTER_COMPONENT(PellixGuideManager);

// The hole is cut and the hand placed only over what meets their rooms, and the ripple grown clear of the texts in its
// span. A unit to spare keeps rounding out of it.
bool PellixGuideManager::Weighed::Meets(const Rect& each, bool isText) const {
    const auto meetsGrown = [&](const Rect& area) {
        return !each.Intersection({area.min - 1.0f, area.max + 1.0f}).IsEmpty();
    };
    return meetsGrown(holeRoom) || !each.Intersection(handsTried).IsEmpty() || (isText && meetsGrown(rippleSpan));
}

bool PellixGuideManager::View::Holds(const View& now) const {
    if (now.target != target || now.shape != shape || now.tip != tip || now.dims != dims || now.area != area ||
        now.drawn != drawn || now.room != room)
        return false;
    // Only what the placement met must stand as it was, in the same order.
    const auto standsAsItWas = [&](const std::vector<Rect>& was, const std::vector<Rect>& is, bool areTexts) {
        const auto met = [&](const Rect& each) { return weighed.Meets(each, areTexts); };
        return std::ranges::equal(was | std::views::filter(met), is | std::views::filter(met));
    };
    return standsAsItWas(texts, now.texts, true) && standsAsItWas(buttons, now.buttons, false);
}

Vec2 RaycastMargins(const RectTransform& target) {
    const Ref<Image> image = target.GetComponent<Image>();
    const Vec4 margins = image ? image->RaycastPadding() : Vec4();
    return margins.x != 0 ? Vec2(margins.x + margins.z, margins.y + margins.w) : Vec2();
}

void PellixGuideManager::Init() {
    mask = GetComponent<Image>();
    // Each tip is laid out as a turned square picture behind its fingertip.
    tips = {circleLeftTip, circleRightTip, circleLeftBottomTip, circleRightBottomTip};
    for (int i = 0; i < Count(tips); ++i) {
        const Ref<Image> picture = tips[i]->Object().GetComponentInChildren<Image>(Inactive::Include);
        handPoses[i] = {.degrees = tips[i]->Object().LocalEulerAngles().z,
                        .fromFingertip = picture->GetRect().AnchoredPosition(),
                        .halfSide = picture->GetRect().Size().x / 2};
    }
    Hide();
}

void PellixGuideManager::Hide() {
    pointedAt = {};
    SetActive(false);
}

bool PellixGuideManager::IsPointingInto(const GameObject& object) const {
    if (!IsActiveInHierarchy()) return false;
    for (Ref<GameObject> each = pointedAt; each; each = each->Parent())
        if (each.Get() == &object) return true;
    return false;
}

std::vector<Ref<GameObject>> PellixGuideManager::Beneath(Vec2 point) const {
    std::vector<Ref<GameObject>> hits = EventSystem::RaycastAll(point);
    // The tutorial's own pictures (the mask, the ring, the hand, the speech box) lie over everything else.
    const Ref<GameObject> tutorial = Object().Parent();
    std::erase_if(hits, [&](const Ref<GameObject>& hit) {
        for (Ref<GameObject> each = hit; each; each = each->Parent())
            if (each == tutorial) return true;
        return false;
    });
    return hits;
}

void PellixGuideManager::Show(Ref<RectTransform> newTarget, float darkness) {
    scrollRect = {};
    target = newTarget;
    SetActive(true);
    mask->SetAlpha(darkness);
}

// A step whose target may move calls this every frame, to follow it; the placement is made again only when the target,
// the screen or what the page shows around it has changed.
void PellixGuideManager::Guide(Ref<RectTransform> newTarget, GuideShapeType shape, GuideTipType tip, bool dims) {
    Show(newTarget, dims ? kDarkness : 0);
    RectTransform& room = mask->GetRect();
    const Rect area = InMask(room, target->ScreenRect());
    View view{.target = target,
              .shape = shape,
              .tip = tip,
              .dims = dims,
              .area = area,
              .drawn = Drawn(area, pointedAt, room),
              .room = room.LocalRect(),
              .texts = {},
              .buttons = {},
              .weighed = {}};
    ReadableParts readable = ReadablePartsInFocus();
    // Over the city, what floats over its buildings is to be kept out of the light as a page's buttons are.
    if (IsInCity(pointedAt)) {
        ReadableParts overCity = ReadablePartsOverCity();
        std::ranges::move(overCity.texts, std::back_inserter(readable.texts));
        std::ranges::move(overCity.buttons, std::back_inserter(readable.buttons));
    }
    for (const Rect& each : readable.texts) view.texts.push_back(InMask(room, each));
    for (const Rect& each : readable.buttons) view.buttons.push_back(InMask(room, each));
    if (placedFor && placedFor->Holds(view)) return Ripple();
    placedFor = std::move(view);
    Place(*placedFor);
}

void PellixGuideManager::Place(View& view) {
    const Rect& area = view.area;
    const Image::Hole hole = view.shape == GuideShapeType::Circle
                                 ? HoleHugging(view.drawn, Around(view.drawn, view.texts, view.buttons, RingWidth()))
                                 : Image::Hole{area.Center(), area.Size() / 2.0f - RaycastMargins(*target)};
    view.weighed.holeRoom = HoleRoom(area);
    view.weighed.rippleSpan = RippleSpan(hole, ringRipple);
    mask->SetHole(hole);
    ShowRing(hole, view.texts);
    isPointing = false;
    if (view.tip == GuideTipType::None) return ShowTip(view.tip, hole.center);
    isPointing = true;
    PlaceHand(view, hole);
}

// A step that asks for a hand shows one, at the place that hides least of what the hole lights; only a room too small
// for any hand leaves the ring alone to show the way. Without the dim, all of the page is to be read.
void PellixGuideManager::PlaceHand(View& view, const Image::Hole& hole) {
    const Image::Hole lit = view.dims ? hole : Image::Hole{view.room.Center(), view.room.Size() / 2.0f};
    if (!handSearch) handSearch = std::make_unique<HandSearch>();
    const std::optional<HandPlace> hand =
        handSearch->Place(ToInt(view.tip), view.drawn, view.room, lit, UnderHand(view.drawn, view.texts, view.buttons),
                          Count(view.texts), handPoses, handBob, view.weighed.handsTried);
    if (!hand) return ShowTip(GuideTipType::None, hole.center);
    ShowTip(static_cast<GuideTipType>(hand->pose), hand->fingertip);
}

// On the hole's edge and in its shape, and so is its ripple, which grows outward from there as far as the texts beyond
// the hole leave it room: a circle's corners are rounded all the way.
void PellixGuideManager::ShowRing(const Image::Hole& hole, const std::vector<Rect>& texts) {
    ring->SetActive(true);
    ring->SetAnchoredPosition(hole.center);
    ring->SetSize(hole.halfSize * 2.0f);
    for (const Ref<Image>& outline : ring->Object().GetComponentsInChildren<Image>(Inactive::Include))
        RoundCorners(*outline, hole.cornerRadius);
    rippleGrowth = RippleGrowth(hole, texts, ringRipple);
    Ripple();
}

// How wide the ring's rim is, drawn inside the hole's edge.
float PellixGuideManager::RingWidth() const {
    const Ref<Image> outline = ring->GetComponent<Image>();
    const Shape* shape = outline ? outline->CurrentShape() : nullptr;
    float width = 0;
    if (shape)
        for (const Shape::Layer& layer : shape->layers) width = std::max(width, layer.stroke);
    return width;
}

// Switching the mask off sets the ring's animation back, and its ripple's growth with it.
void PellixGuideManager::Ripple() {
    if (const Ref<Animator> ripple = ring->GetComponent<Animator>()) ripple->SetFloat("growth", rippleGrowth);
}

// The mask lies upright over the whole screen: its space is the screen's, moved and scaled.
Rect PellixGuideManager::MaskToScreen(const Rect& inMask) const {
    RectTransform& room = mask->GetRect();
    const Rect local = room.LocalRect(), onScreen = room.ScreenRect();
    const float scale = onScreen.Width() / local.Width();
    return {onScreen.min + (inMask.min - local.min) * scale, onScreen.min + (inMask.max - local.min) * scale};
}

std::optional<Image::Hole> PellixGuideManager::HoleOnScreen() const {
    if (!mask || !IsActiveInHierarchy() || !target || !mask->GetHole()) return std::nullopt;
    const Image::Hole& hole = *mask->GetHole();
    const Rect onScreen = MaskToScreen({hole.center - hole.halfSize, hole.center + hole.halfSize});
    const float scale = onScreen.Width() / std::max(hole.halfSize.x * 2, 1e-6f);
    return Image::Hole{onScreen.Center(), onScreen.Size() / 2.0f, hole.cornerRadius * scale};
}

Rect PellixGuideManager::RingOnScreen() const {
    if (!IsActiveInHierarchy() || !ring->IsActiveInHierarchy()) return {};
    const Vec2 middle = ring->AnchoredPosition(), half = ring->Size() / 2.0f;
    return MaskToScreen({middle - half, middle + half});
}

std::optional<Vec2> PellixGuideManager::FingertipOnScreen() const {
    if (!IsActiveInHierarchy() || !IsShowingTip()) return std::nullopt;
    return tips[ToInt(shownTip)]->ScreenRect().Center();
}

void PellixGuideManager::BlockAll() {
    Show({}, 0);
    placedFor.reset();
    handSearch.reset();
    isPointing = false;
    mask->SetHole({});
    ring->SetActive(false);
    ShowTip(GuideTipType::None, {});
}

void PellixGuideManager::PlaceAfresh() {
    if (!placedFor || !Target()) return;
    const View asked = *std::exchange(placedFor, std::nullopt);
    handSearch.reset();
    Guide(asked.target, asked.shape, asked.tip, asked.dims);
}

void PellixGuideManager::ShowTip(GuideTipType tip, Vec2 position) {
    shownTip = tip;
    for (int i = 0; i < Count(tips); ++i) {
        tips[i]->SetActive(i == ToInt(tip));
        tips[i]->SetAnchoredPosition(position);
    }
}

Rect PellixGuideManager::HandArea() const {
    if (!IsActiveInHierarchy() || !IsShowingTip()) return {};
    const int shown = ToInt(shownTip);
    return MaskToScreen(HandBounds(handPoses[shown], tips[shown]->AnchoredPosition(), handBob));
}

bool PellixGuideManager::IsInHole(Vec2 point) const { return target && target->ContainsScreenPoint(point); }

void PellixGuideManager::OnPointerDown(const PointerEvent& event) {
    pressedBeneath = IsInHole(event.position) ? Beneath(event.position) : std::vector<Ref<GameObject>>{};
}

void PellixGuideManager::OnPointerClick(const PointerEvent& event) {
    // As a button's own click: the finger went down in the hole and lifts there. What it reaches is what lay beneath
    // it when it went down.
    if (DragEnable || !IsInHole(event.pressPosition) || !IsInHole(event.position)) return;
    if (!PassEventEnable || PassClick(event)) SendDone();
}

bool PellixGuideManager::PassClick(const PointerEvent& event) const {
    for (const Ref<GameObject>& hit : pressedBeneath)
        if (hit && hit->IsActiveInHierarchy() && EventSystem::Send(hit, &ClickHandler::OnPointerClick, event))
            return true;
    return false;
}

void PellixGuideManager::OnBeginDrag(const PointerEvent& event) {
    if (DragEnable && IsInHole(event.position) && !scrollRect) {
        const auto hits = EventSystem::RaycastAll(event.position);
        const auto found =
            std::ranges::find_if(hits, [](const auto& hit) { return hit->template Query<ScrollView>(); });
        if (found != hits.end()) scrollRect = *found;
    }
    PassDrag(&DragHandler::OnBeginDrag, event);
}

void PellixGuideManager::PassDrag(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) const {
    if (!DragEnable || !scrollRect || !IsInHole(event.position)) return;
    EventSystem::Send(scrollRect, method, event);
    SendDone();
}

}  // namespace Pellix
