#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/layout/rect_transform.h"
#include "framework/namespaces.h"

// Sideways moves of a rectangle, by its anchored position.
namespace PellixQuenby {

inline void PlaceAtX(RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }

inline Tween SlideToX(Ref<RectTransform> rect, float x, float seconds) {
    return Tweens::To(
        &*rect, [rect] { return rect->AnchoredPosition().x; }, [rect](float value) { PlaceAtX(*rect, value); }, x,
        seconds);
}

}  // namespace PellixQuenby
