#include "tutorial/guide_manager.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "tutorial/novice_manager.h"

namespace Pellix {
namespace {

constexpr float kDarkness = 0.7f;

Image::Hole HoleOver(RectTransform& target, GuideShapeType shape, RectTransform& mask) {
    const Rect onScreen = target.ScreenRect();
    const Rect area{mask.ScreenToLocal(onScreen.min), mask.ScreenToLocal(onScreen.max)};
    const Vec2 halfSize = area.Size() / 2.0f;
    if (shape == GuideShapeType::Circle) return Image::Hole::Circle(area.Center(), glm::length(halfSize));
    return {area.Center(), halfSize - RaycastMargins(target)};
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
    Hide();
}

void PellixGuideManager::Show(Ref<RectTransform> newTarget, float darkness) {
    scrollRect = {};
    target = newTarget;
    SetActive(true);
    mask->SetAlpha(darkness);
}

void PellixGuideManager::Guide(Ref<RectTransform> newTarget, GuideShapeType shape, GuideTipType tip) {
    Show(newTarget, kDarkness);
    const Image::Hole hole = HoleOver(*target, shape, mask->GetRect());
    mask->SetHole(hole);
    ring->SetActive(shape == GuideShapeType::Circle);
    ring->SetAnchoredPosition(hole.center);
    ring->SetSize(hole.halfSize * 2.0f);
    ShowTip(tip, hole.center);
}

void PellixGuideManager::BlockAll() {
    Show({}, 0);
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
