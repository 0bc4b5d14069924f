#include "tutorial/steps/tap_reach.h"

#include <fmt/format.h>

#include <optional>

#include "engine/ui/events/event_system.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "tutorial/guide_manager.h"

namespace Pellix {
namespace {

// Across the element, from its middle outwards, so that the usual case, an element clear all over, takes one look.
constexpr std::array<float, 5> kShares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

Ref<GameObject> FirstBeneathTheTutorial(Vec2 point) {
    const GameObject& tutorial = *PellixGuideManager::Instance()->Object().Parent();
    for (const Ref<GameObject>& hit : EventSystem::RaycastAll(point))
        if (!hit->IsWithin(tutorial)) return hit;
    return {};
}

bool Reaches(const GameObject& hit, const GameObject& element) {
    return hit.IsWithin(element) || element.IsWithin(hit);
}

// Where a tap counts for the hole that a step cuts over the element: the element less its raycast margins, on screen.
Rect TappableArea(RectTransform& element) {
    const Rect shown = element.ScreenRect();
    const Vec2 share = (element.Size() - RaycastMargins(element)) / glm::max(element.Size(), Vec2(1));
    const Vec2 half = shown.Size() * glm::clamp(share, Vec2(0), Vec2(1)) / 2.0f;
    return Rect{shown.Center() - half, shown.Center() + half}.Intersection({{0, 0}, PellixUIManager::ScreenSize()});
}

// Where a tap reaches the element: on itself, on something inside it, or on what holds it, such as the button round a
// label; otherwise what a tap at its middle meets instead, if anything.
struct TapReach {
    std::optional<Vec2> point;
    Ref<GameObject> cover;
};

TapReach FindTapReach(RectTransform& element) {
    const Rect area = TappableArea(element);
    if (area.IsEmpty()) return {};
    TapReach reach;
    for (const float down : kShares)
        for (const float across : kShares) {
            const Vec2 point = glm::mix(area.min, area.max, Vec2(across, down));
            const Ref<GameObject> hit = FirstBeneathTheTutorial(point);
            if (hit && Reaches(*hit, element.Object())) return {.point = point};
            if (!reach.cover) reach.cover = hit;
        }
    return reach;
}

}  // namespace

std::string WhyOutOfSight(const RectTransform& element) {
    if (!element.IsActiveInHierarchy()) return element.Object().Path() + " is switched off";
    for (Ref<GameObject> each = &element.Object(); each; each = each->Parent()) {
        if (const CanvasGroup* group = each->Query<CanvasGroup>()) {
            if (group->Alpha() <= 0) return each->Path() + " is faded out";
            if (!group->BlocksRaycasts()) return each->Path() + " takes no taps";
        }
        if (const ScrollView* list = each->Query<ScrollView>(); list && (list->IsScrolling() || list->IsTweening()))
            return each->Path() + " is still moving";
    }
    return {};
}

std::string WhyCovered(RectTransform& element) {
    const TapReach reach = FindTapReach(element);
    if (reach.point) return {};
    return reach.cover ? fmt::format("{} lies under {}", element.Object().Path(), reach.cover->Path())
                       : element.Object().Path() + " is off screen";
}

}  // namespace Pellix
