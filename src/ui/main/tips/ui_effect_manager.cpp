/*
 * Places short effects at screen points. The manager takes them from a pool by id, while the click
 * effect reuses a single marker that it moves to where a finger was lifted.
 */
#include "ui/main/tips/ui_effect_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"

namespace Pellix {

REGISTER_COMPONENT(PellixUIEffectManager);
REGISTER_COMPONENT(PellixClickEffect);

namespace {

void PlaceAt(RectTransform& effect, Vec2 screenPoint) {
    // The anchored position is relative to the parent, so the screen point is converted into the
    // parent's space first.
    effect.SetAnchoredPosition(effect.Object().Parent()->GetComponent<RectTransform>()->ScreenToLocal(screenPoint));
}

}  // namespace

void PellixUIEffectManager::PlayEffect(UIEffectId id, Vec2 screenPoint) {
    if (Pool* pool = GetPool(id))
        PlaceAt(*pool->Get<RectTransform>(), screenPoint);
    else
        Log::Warning("No effect for " + std::string(EnumName(id)));
}

Pool* PellixUIEffectManager::GetPool(UIEffectId id) {
    // An unknown id or an unset template gives null, which PlayEffect answers with a warning.
    if (id != UIEffectId::close_btn || !closeBtnTemplate) return nullptr;
    if (!closeBtnPool) closeBtnPool.emplace(closeBtnTemplate, &Object());
    return &*closeBtnPool;
}

void PellixClickEffect::OnEnable() { effect->SetActive(false); }

void PellixClickEffect::OnUpdate() {
    for (const Input::Finger& finger : Input::Fingers()) {
        // One flag serves all fingers: a press sets it and the first lift uses it up. With two
        // fingers down, only the first to rise leaves a mark, unless another press comes between.
        // A press and lift in one frame still count.
        isTouching |= finger.wentDown;
        if (!finger.wentUp || !std::exchange(isTouching, false)) continue;
        // Switched off first, so that a marker still showing starts over.
        effect->SetActive(false);
        PlaceAt(*effect, finger.position);
        effect->SetActive(true);
    }
}

}  // namespace Pellix
