#include "playtest/lesson_probe.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/rect_distances.h"
#include "engine/ui/draw/visible_graphics.h"
#include "engine/ui/sprites/shape.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "presentation/overlays/world_ui.h"
#include "simulation/districts/district_controller.h"
#include "tutorial/guide_manager.h"
#include "tutorial/hole_shape.h"
#include "tutorial/novice_manager.h"
#include "tutorial/readable.h"

using namespace Engine;

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;
using Pellix::PellixGuideManager, Pellix::PellixNoviceManager, Pellix::InkOnScreen;

// Pixels may round a hole's, a ring's or a text's edge by this much.
constexpr float kRounding = 1.5f;
constexpr float kFingertip = 16;  // Units of a 720-wide screen.

struct Shown {
    PellixGuideManager& guide;
    Rect target;
    Rect pointedAt;  // The node that the step points at, or else the target.
    Image::Hole hole;
    bool isRound;
    float unit;  // Pixels to a unit.
};

std::optional<Shown> Pointing() {
    if (!PellixNoviceManager::IsGuidePlaying()) return std::nullopt;
    PellixGuideManager& guide = *PellixGuideManager::Instance();
    const Ref<RectTransform> target = guide.Target();
    const std::optional<Image::Hole> hole = guide.HoleOnScreen();
    if (!target || !hole) return std::nullopt;
    RectTransform& mask = *guide.GetComponent<RectTransform>();
    const Ref<GameObject> pointed = guide.PointedAt();
    RectTransform* pointedRect = pointed ? pointed->Query<RectTransform>() : nullptr;
    return Shown{.guide = guide,
                 .target = target->ScreenRect(),
                 .pointedAt = pointedRect ? pointedRect->ScreenRect() : target->ScreenRect(),
                 .hole = *hole,
                 .isRound = hole->cornerRadius >= std::min(hole->halfSize.x, hole->halfSize.y) - 0.5f,
                 .unit = mask.ScreenRect().Width() / mask.LocalRect().Width()};
}

Json TopLeftRect(const Session& session, const Rect& rect) {
    const Vec2 corner = session.ToScript({rect.min.x, rect.max.y});
    return {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())};
}

bool IsInHole(const Image::Hole& hole, Vec2 point) {
    return RoundedBoxDistance(point - hole.center, hole.halfSize, Vec4(hole.cornerRadius)) < 0;
}

std::string Describe(const Rect& rect) {
    return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", rect.min.x, rect.min.y, rect.Width(), rect.Height());
}

bool IsOnPageInView(const GameObject& object) {
    return std::ranges::any_of(Pellix::PagesInView(),
                               [&](const auto& page) { return object.IsWithin(page->Object()); });
}

// What floats over the city counts beside a step that points into it, as the page's buttons do beside one on a page.
bool IsAroundTarget(const Shown& shown, const GameObject& object) {
    if (IsOnPageInView(object)) return true;
    const Ref<GameObject> pointed = shown.guide.PointedAt();
    return pointed && !IsOnPageInView(*pointed) && object.IsWithin(Pellix::PellixWorldUI::Instance()->Object());
}

void CheckHole(const Shown& shown, std::vector<std::string>& problems) {
    const Rect& target = shown.target;
    const float padding = std::min(target.Width(), target.Height()) / 4 + kFingertip * shown.unit + kRounding;
    const Rect room{target.min - padding, target.max + padding};
    const Rect hole{shown.hole.center - shown.hole.halfSize, shown.hole.center + shown.hole.halfSize};
    if (hole.Intersection(room) != hole)
        problems.push_back(fmt::format("the tutorial's hole {} reaches beyond its target {} grown by {:.0f}",
                                       Describe(hole), Describe(target), padding));
}

// The ring and its ripple as drawn, each on screen: with their scale, grown by their outset, and the radius of their
// corners.
struct Outline {
    Ref<GameObject> object;
    Rect drawn;
    float corner;
};

std::vector<Outline> RingAsDrawn() {
    std::vector<Outline> outlines;
    const std::vector<Ref<GameObject>> visible = VisibleObjects();
    const std::vector<Ref<GameObject>> rings = FindAllAmong(visible, "Tutorial/GuideMask/ring");
    if (rings.empty()) return outlines;
    for (const Ref<GameObject>& object : visible) {
        const Image* image = object->IsWithin(*rings.front()) ? object->Query<Image>() : nullptr;
        const Shape* shape = image && image->IsEnabled() ? image->CurrentShape() : nullptr;
        if (!shape || shape->layers.empty()) continue;
        RectTransform& rect = image->GetRect();
        const Rect laidOut = rect.ScreenRect();
        const float scale = laidOut.Width() / std::max(rect.LaidOutRect().Width(), 1e-6f);
        const Rect drawn{laidOut.min - image->Outset() * scale, laidOut.max + image->Outset() * scale};
        const float corner = (shape->layers.back().radii.x + image->Outset()) * scale;
        outlines.push_back({object, drawn, std::min({corner, drawn.Width() / 2, drawn.Height() / 2})});
    }
    return outlines;
}

// The ring lies on the hole's edge and its ripple grows out from there, evenly and no further than this; either is
// rounded as the hole is, its corners grown with it. The ripple keeps a unit off a text beyond the hole, unless that
// lies so near the edge that the ripple would not show.
constexpr float kMostRipple = 16, kLeastRipple = 4;

void CheckRippleClear(const Shown& shown, float growth, std::vector<std::string>& problems) {
    if (growth <= kLeastRipple * shown.unit + kRounding) return;
    for (const Ref<GameObject>& object : VisibleObjects()) {
        Text* text = IsOnPageInView(*object) ? object->Query<Text>() : nullptr;
        const Rect ink = text ? InkOnScreen(*text) : Rect{};
        if (ink.IsEmpty()) continue;
        const float beyond = Pellix::DistanceBeyond(shown.hole, ink);
        if (beyond > 0 && growth > std::max(beyond - shown.unit, kLeastRipple * shown.unit) + kRounding)
            problems.push_back(
                fmt::format("{}: the ring's ripple, {:.0f} units past the hole's edge, runs over it, "
                            "{:.0f} units beyond (\"{}\")",
                            PathOf(*object), growth / shown.unit, beyond / shown.unit, text->PlainText()));
    }
}

void CheckRing(const Shown& shown, std::vector<std::string>& problems) {
    const Image::Hole& cut = shown.hole;
    const Rect hole{cut.center - cut.halfSize, cut.center + cut.halfSize};
    for (const Outline& outline : RingAsDrawn()) {
        const bool isRipple = outline.object->Name() != "ring";
        const Vec4 growth{hole.min.x - outline.drawn.min.x, hole.min.y - outline.drawn.min.y,
                          outline.drawn.max.x - hole.max.x, outline.drawn.max.y - hole.max.y};
        const float least = std::min({growth.x, growth.y, growth.z, growth.w});
        const float most = std::max({growth.x, growth.y, growth.z, growth.w});
        const float allowed = isRipple ? kMostRipple * shown.unit : 0;
        if (least < -kRounding || most > allowed + kRounding || most - least > kRounding) {
            problems.push_back(
                fmt::format("the tutorial's {} {} is off its hole's edge {}: it lies {:.0f} to {:.0f} "
                            "units outside it, where {:.0f} are allowed",
                            isRipple ? "ring's " + outline.object->Name() : "ring", Describe(outline.drawn),
                            Describe(hole), least / shown.unit, most / shown.unit, allowed / shown.unit));
            continue;
        }
        if (isRipple) CheckRippleClear(shown, most, problems);
        const Vec2 half = outline.drawn.Size() / 2.0f;
        const bool isRound = outline.corner >= std::min(half.x, half.y) - kRounding;
        const float wanted = std::min({cut.cornerRadius + most, half.x, half.y});
        if (isRound != shown.isRound)
            problems.push_back(fmt::format("the tutorial's ring is {} round a hole that is {}",
                                           isRound ? "a circle" : "a rectangle", shown.isRound ? "round" : "not"));
        else if (std::abs(outline.corner - wanted) > kRounding)
            problems.push_back(
                fmt::format("the tutorial's ring's corners are rounded by {:.0f} units, its hole's edge "
                            "grown to it by {:.0f}",
                            outline.corner / shown.unit, wanted / shown.unit));
    }
}

Rect HoleRect(const Image::Hole& hole) { return {hole.center - hole.halfSize, hole.center + hole.halfSize}; }

// The share of a rectangle that the hole lights beyond the target, the spot that takes the step's tap, which a
// neighbour drawn over or under it may meet whatever the hole's shape.
float LitShare(const Image::Hole& hole, const Rect& rect, const Rect& target) {
    constexpr int kSamples = 16;
    if (rect.IsEmpty()) return 0;
    int lit = 0;
    for (int x = 0; x < kSamples; ++x)
        for (int y = 0; y < kSamples; ++y)
            if (const Vec2 point = glm::mix(rect.min, rect.max, (Vec2(x, y) + 0.5f) / float(kSamples));
                IsInHole(hole, point) && !target.Contains(point))
                ++lit;
    return static_cast<float>(lit) / (kSamples * kSamples);
}

// How much of another button, and of its label's letters, the hole may light: the edge of a rectangle falls in the gap
// between the two buttons, and a circle reaches no further into its neighbour.
constexpr float kMostOfButton = 0.1f, kMostOfLabel = 0.25f;

void CheckNeighbour(const Shown& shown, const std::vector<Ref<GameObject>>& visible, GameObject& button,
                    const Rect& rect, std::vector<std::string>& problems) {
    const Rect screen{Vec2(0), Vec2(PellixQuenby::PellixUIManager::ScreenSize())};
    if (const float share = LitShare(shown.hole, rect.Intersection(screen), shown.target); share > kMostOfButton)
        problems.push_back(fmt::format("{} {}: {:.0f}% of it lies in the tutorial's hole {} over {}", PathOf(button),
                                       Describe(rect), share * 100, Describe(HoleRect(shown.hole)),
                                       Describe(shown.target)));
    for (const Ref<GameObject>& object : visible) {
        Text* text = object->IsWithin(button) ? object->Query<Text>() : nullptr;
        if (!text || !text->IsEnabled()) continue;
        if (const float share = LitShare(shown.hole, InkOnScreen(*text), shown.target); share > kMostOfLabel)
            problems.push_back(fmt::format("{}: {:.0f}% of its letters lie in the tutorial's hole over {} (\"{}\")",
                                           PathOf(*object), share * 100, Describe(shown.target), text->PlainText()));
    }
}

void CheckAround(const Shown& shown, std::vector<std::string>& problems) {
    const Image::Hole& hole = shown.hole;
    const std::vector<Ref<GameObject>> visible = VisibleObjects();
    for (const Ref<GameObject>& object : visible) {
        if (!IsAroundTarget(shown, *object)) continue;
        if (Text* text = object->Query<Text>(); text && text->IsEnabled() && shown.isRound) {
            const Rect ink = InkOnScreen(*text);
            if (!ink.IsEmpty() && DistanceToNearestPoint(ink, hole.center) < hole.halfSize.x - kRounding &&
                DistanceToFarthestCorner(ink, hole.center) > hole.halfSize.x + kRounding)
                problems.push_back(fmt::format("{}: the edge of the tutorial's circle cuts it (\"{}\")",
                                               PathOf(*object), text->PlainText()));
        }
        const Selectable* button = object->Query<Selectable>();
        if (!button) continue;
        const Rect rect = object->Query<RectTransform>()->ScreenRect();
        const Vec2 screen = Vec2(PellixQuenby::PellixUIManager::ScreenSize()) * 0.9f;
        // The target's own button, one that holds it, one inside it and a backdrop are no other button.
        if (rect.Contains(shown.target.Center()) || shown.target.Contains(rect.Center()) ||
            (rect.Width() >= screen.x && rect.Height() >= screen.y))
            continue;
        if (IsInHole(hole, rect.Center()))
            problems.push_back(fmt::format("{}: its middle lies in the tutorial's hole over {}", PathOf(*object),
                                           Describe(shown.target)));
        CheckNeighbour(shown, visible, *object, rect, problems);
    }
}

// The hand's pictures as drawn, on screen, where they are now and at points through their animation's clip, which is
// then put back where it was: so that a scale, a shift or a clip that takes the hand further than the guide's own model
// of it counts.
struct HandDrawn {
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // The least distance from the target to the fingertip, the spot of the picture that its layout puts there.
    float fingertipOff = std::numeric_limits<float>::max();
};

HandDrawn HandAsDrawn(PellixGuideManager& guide, const Rect& target) {
    constexpr int kSamples = 20;
    GameObject& mask = guide.Object();
    const Ref<GameObject> ring = mask.Find("ring");
    const auto isHand = [&](const GameObject& object) {
        return &object != &mask && object.IsWithin(mask) && !(ring && object.IsWithin(*ring));
    };
    HandDrawn drawn;
    const auto take = [&] {
        for (const VisibleGraphic& visible : CollectVisibleGraphicsUnordered()) {
            if (!isHand(visible.graphic->Object())) continue;
            RectTransform& picture = visible.graphic->GetRect();
            const Rect box = visible.brush.toScreen.Around(picture.LaidOutRect());
            drawn.bounds = {glm::min(drawn.bounds.min, box.min), glm::max(drawn.bounds.max, box.max)};
            // The picture's layout sets it off from the fingertip, which lies where its hand tip stands.
            const Vec2 scale = Vec2(picture.Object().LocalScale());
            const Vec2 fingertip = picture.LaidOutRect().Center() - picture.AnchoredPosition() / scale;
            drawn.fingertipOff =
                std::min(drawn.fingertipOff, DistanceToNearestPoint(target, visible.brush.toScreen(fingertip)));
        }
    };
    take();
    for (const Ref<Animator>& animator : mask.GetComponentsInChildren<Animator>()) {
        const AnimatorStateInfo was = animator->CurrentState();
        if (!isHand(animator->Object()) || was.name.empty()) continue;
        const std::string state(was.name);
        for (int sample = 0; sample <= kSamples; ++sample) {
            animator->Play(state, static_cast<float>(sample) / kSamples);
            take();
        }
        animator->Play(state, was.normalizedTime);
    }
    return drawn;
}

void CheckHand(const Shown& shown, std::vector<std::string>& problems) {
    if (!shown.guide.FingertipOnScreen()) {
        if (shown.guide.AskedTip() != Pellix::GuideTipType::None)
            problems.push_back(
                fmt::format("the step asks for a hand at its target {} and none shows", Describe(shown.target)));
        return;
    }
    const HandDrawn hand = HandAsDrawn(shown.guide, shown.target);
    if (hand.bounds.IsEmpty())
        return problems.push_back(fmt::format("the step's hand at its target {} is not drawn", Describe(shown.target)));
    const Rect screen{Vec2(0), Vec2(PellixQuenby::PellixUIManager::ScreenSize())};
    if (hand.bounds.Intersection(screen) != hand.bounds)
        problems.push_back(fmt::format("the tutorial's hand {} is not wholly on screen", Describe(hand.bounds)));
    if (const float off = hand.fingertipOff / shown.unit; off > kFingertip + kRounding)
        problems.push_back(
            fmt::format("the tutorial's fingertip lies {:.0f} units off its target {}", off, Describe(shown.target)));
}

// The node that the step points at, named as `tap` takes it, and its rect: a district by its id, with the spot over it
// that the hole is cut round.
std::pair<std::string, Rect> PointedAt(const Shown& shown) {
    const Ref<GameObject> pointed = shown.guide.PointedAt();
    if (!pointed) return {PathOf(shown.guide.Target()->Object()), shown.target};
    if (const auto* district = pointed->Query<Pellix::PellixDistrictController>())
        return {fmt::format("district:{}", district->DistrictId()), shown.target};
    return {PathOf(*pointed), shown.pointedAt};
}

}  // namespace

Json LessonReport(const Session& session) {
    const std::optional<Shown> shown = Pointing();
    if (!shown) return nullptr;
    PellixNoviceManager& tutorial = *PellixNoviceManager::Instance();
    const Image::Hole& hole = shown->hole;
    const std::optional<Vec2> fingertip = shown->guide.FingertipOnScreen();
    Json tip = nullptr;
    if (fingertip) {
        const Vec2 point = session.ToScript(*fingertip);
        tip = {RoundToInt(point.x), RoundToInt(point.y)};
    }
    const std::vector<Outline> ring = RingAsDrawn();
    const auto drawn = [&](std::string_view name) -> Json {
        const auto found = std::ranges::find(ring, name, [](const Outline& each) { return each.object->Name(); });
        return found == ring.end() ? Json(nullptr) : TopLeftRect(session, found->drawn);
    };
    const auto [target, targetRect] = PointedAt(*shown);
    return {{"phase", tutorial.GetCurPhase()->Name()},
            {"step", tutorial.CurStep()},
            {"target", target},
            {"target_rect", TopLeftRect(session, targetRect)},
            {"hole",
             {{"shape", shown->isRound ? "circle" : "rect"},
              {"rect", TopLeftRect(session, {hole.center - hole.halfSize, hole.center + hole.halfSize})}}},
            {"ring", drawn("ring")},
            {"ripple", drawn("ripple")},
            {"tip", tip}};
}

std::vector<std::string> FindGuideProblems() {
    std::vector<std::string> problems;
    const std::optional<Shown> shown = Pointing();
    if (!shown) return problems;
    CheckHole(*shown, problems);
    CheckRing(*shown, problems);
    CheckAround(*shown, problems);
    CheckHand(*shown, problems);
    return problems;
}

}  // namespace Playtest
