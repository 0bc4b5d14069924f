#include "playtest/lesson_probe.h"

#include <fmt/format.h>

#include "engine/ui/sprites/shape.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "tutorial/guide_manager.h"
#include "tutorial/novice_manager.h"
#include "tutorial/readable.h"

using namespace Engine;

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;
using Pellix::PellixGuideManager, Pellix::PellixNoviceManager;

// Pixels may round a hole's, a ring's or a text's edge by this much.
constexpr float kRounding = 1.5f;
constexpr float kFingertip = 16;  // Units of a 720-wide screen.

struct Shown {
    PellixGuideManager& guide;
    Rect target;
    Image::Hole hole;
    bool isRound;
    float unit;  // Pixels to a unit.
};

std::optional<Shown> Pointing() {
    if (!PellixNoviceManager::IsGuidePlaying()) return std::nullopt;
    PellixGuideManager& guide = *PellixGuideManager::Instance();
    const Ref<RectTransform> target = guide.Target();
    const std::optional<Image::Hole> hole = guide.HoleOnScreen();
    if (!target || !hole || guide.GetComponent<Image>()->GetColor().a == 0) return std::nullopt;
    RectTransform& mask = *guide.GetComponent<RectTransform>();
    return Shown{.guide = guide,
                 .target = target->ScreenRect(),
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

float NearestPoint(const Rect& rect, Vec2 from) { return glm::length(glm::clamp(from, rect.min, rect.max) - from); }

float FarthestCorner(const Rect& rect, Vec2 from) {
    return glm::length(glm::max(glm::abs(rect.min - from), glm::abs(rect.max - from)));
}

std::string Describe(const Rect& rect) {
    return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", rect.min.x, rect.min.y, rect.Width(), rect.Height());
}

bool IsOnPageInView(const GameObject& object) {
    return std::ranges::any_of(Pellix::PagesInView(),
                               [&](const auto& page) { return object.IsWithin(page->Object()); });
}

// The letters of a text, on screen.
Rect InkOnScreen(Text& text) {
    const Rect ink = text.InkRect(), laidOut = text.GetRect().LaidOutRect(), shown = text.GetRect().ScreenRect();
    if (ink.IsEmpty() || laidOut.IsEmpty()) return {};
    const Vec2 scale = shown.Size() / laidOut.Size();
    return {shown.min + (ink.min - laidOut.min) * scale, shown.min + (ink.max - laidOut.min) * scale};
}

void CheckHole(const Shown& shown, std::vector<std::string>& problems) {
    const Rect& target = shown.target;
    const float reach = std::min(target.Width(), target.Height()) / 4 + kFingertip * shown.unit + kRounding;
    const Rect room{target.min - reach, target.max + reach};
    const Rect hole{shown.hole.center - shown.hole.halfSize, shown.hole.center + shown.hole.halfSize};
    if (hole.Intersection(room) != hole)
        problems.push_back(fmt::format("the tutorial's hole {} reaches beyond its target {} grown by {:.0f}",
                                       Describe(hole), Describe(target), reach));
    const Rect ring = shown.guide.RingOnScreen();
    const Vec2 off = glm::max(glm::abs(ring.min - hole.min), glm::abs(ring.max - hole.max));
    if (std::max(off.x, off.y) > kRounding)
        problems.push_back(
            fmt::format("the tutorial's ring {} is off its hole's edge {}", Describe(ring), Describe(hole)));
    const Ref<Image> outline =
        shown.guide.RingOnScreen().IsEmpty() ? nullptr : FindVisible("Tutorial/GuideMask/ring")->GetComponent<Image>();
    if (const Shape* shape = outline ? outline->CurrentShape() : nullptr; shape && !shape->layers.empty()) {
        const Vec2 half = ring.Size() / 2.0f / shown.unit;
        const bool isRingRound = shape->layers.back().radii.x >= std::min(half.x, half.y) - 0.5f;
        if (isRingRound != shown.isRound)
            problems.push_back(fmt::format("the tutorial's ring is {} round a hole that is {}",
                                           isRingRound ? "a circle" : "a rectangle", shown.isRound ? "round" : "not"));
    }
}

void CheckAround(const Shown& shown, std::vector<std::string>& problems) {
    const Image::Hole& hole = shown.hole;
    for (const Ref<GameObject>& object : VisibleObjects()) {
        if (!IsOnPageInView(*object)) continue;
        if (Text* text = object->Query<Text>(); text && text->IsEnabled() && shown.isRound) {
            const Rect ink = InkOnScreen(*text);
            if (!ink.IsEmpty() && NearestPoint(ink, hole.center) < hole.halfSize.x - kRounding &&
                FarthestCorner(ink, hole.center) > hole.halfSize.x + kRounding)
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
    }
}

void CheckHand(const Shown& shown, std::vector<std::string>& problems) {
    const std::optional<Vec2> fingertip = shown.guide.FingertipOnScreen();
    if (!fingertip) {
        if (shown.guide.AskedTip() != Pellix::GuideTipType::None)
            problems.push_back(
                fmt::format("the step asks for a hand at its target {} and none shows", Describe(shown.target)));
        return;
    }
    const Rect hand = shown.guide.HandArea();
    const Rect screen{Vec2(0), Vec2(PellixQuenby::PellixUIManager::ScreenSize())};
    if (hand.Intersection(screen) != hand)
        problems.push_back(fmt::format("the tutorial's hand {} is not wholly on screen", Describe(hand)));
    if (const float off = NearestPoint(shown.target, *fingertip) / shown.unit; off > kFingertip + kRounding)
        problems.push_back(
            fmt::format("the tutorial's fingertip lies {:.0f} units off its target {}", off, Describe(shown.target)));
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
    return {{"phase", tutorial.GetCurPhase()->Name()},
            {"step", tutorial.CurStep()},
            {"target", PathOf(shown->guide.Target()->Object())},
            {"hole",
             {{"shape", shown->isRound ? "circle" : "rect"},
              {"rect", TopLeftRect(session, {hole.center - hole.halfSize, hole.center + hole.halfSize})}}},
            {"ring", TopLeftRect(session, shown->guide.RingOnScreen())},
            {"tip", tip}};
}

std::vector<std::string> FindGuideProblems() {
    std::vector<std::string> problems;
    const std::optional<Shown> shown = Pointing();
    if (!shown) return problems;
    CheckHole(*shown, problems);
    CheckAround(*shown, problems);
    CheckHand(*shown, problems);
    return problems;
}

}  // namespace Playtest
