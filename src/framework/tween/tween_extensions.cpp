/*
 * Binds the generic property tween to an object's scale, a rectangle's size, a canvas group's
 * alpha and an audio source's volume. Each function makes the tween, sets its time, clock and
 * loop, and starts it before returning it. The curve is linear until the caller sets another on
 * the result.
 */
#include "framework/tween/tween_extensions.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "framework/tween/tween_cases.h"

namespace PellixQuenby::TweenExtensions {
namespace {

// Spelled out with its type, because an `auto` template parameter cannot choose among overloads.
constexpr void (GameObject::*kSetScale)(Vec3) = &GameObject::SetLocalScale;

using TweenCaseTransfomScale = TweenCaseFunction<GameObject, Vec3, &GameObject::LocalScale, kSetScale>;
using TweenCaseRectTransformSizeScale =
    TweenCaseFunction<RectTransform, Vec2, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta>;
using TweenCaseCanvasGroupFade = TweenCaseFunction<CanvasGroup, float, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>;
using TweenCaseAudioSourceVolume = TweenCaseFunction<AudioSource, float, &AudioSource::Volume, &AudioSource::SetVolume>;

TweenCasePtr Start(const TweenCasePtr& tween, float time, bool unscaledTime, TweenType type) {
    // StartTween comes last, since it enters the tween in the loop that SetType chose.
    return tween->SetTime(time)->SetUnscaledMode(unscaledTime)->SetType(type)->StartTween();
}

}  // namespace

TweenCasePtr MDOScale(Ref<GameObject> target, Vec3 resultValue, float time, bool unscaledTime, TweenType type) {
    // The start value is read as the case is made, so the target must exist by then.
    return Start(std::make_shared<TweenCaseTransfomScale>(target, resultValue), time, unscaledTime, type);
}

TweenCasePtr MDOSize(Ref<RectTransform> target, Vec2 resultValue, float time, bool unscaledTime, TweenType type) {
    return Start(std::make_shared<TweenCaseRectTransformSizeScale>(target, resultValue), time, unscaledTime, type);
}

TweenCasePtr MDOFade(Ref<CanvasGroup> target, float resultValue, float time, bool unscaledTime, TweenType type) {
    return Start(std::make_shared<TweenCaseCanvasGroupFade>(target, resultValue), time, unscaledTime, type);
}

TweenCasePtr MDOVolume(Ref<AudioSource> target, float resultValue, float time, bool unscaledTime, TweenType type) {
    return Start(std::make_shared<TweenCaseAudioSourceVolume>(target, resultValue), time, unscaledTime, type);
}

}  // namespace PellixQuenby::TweenExtensions
