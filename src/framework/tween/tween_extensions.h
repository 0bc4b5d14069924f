#pragma once

#include "engine/core/math.h"
#include "framework/tween/tween_case.h"

namespace Engine {
class AudioSource;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Engine

// Each starts a kit tween that takes one property of its target to a value.
namespace PellixQuenby::TweenExtensions {

TweenCasePtr MDOScale(Ref<GameObject> target, Vec3 resultValue, float time, bool unscaledTime = false,
                      TweenType type = TweenType::Update);
TweenCasePtr MDOSize(Ref<RectTransform> target, Vec2 resultValue, float time, bool unscaledTime = false,
                     TweenType type = TweenType::Update);
TweenCasePtr MDOFade(Ref<CanvasGroup> target, float resultValue, float time, bool unscaledTime = false,
                     TweenType type = TweenType::Update);
TweenCasePtr MDOVolume(Ref<AudioSource> target, float resultValue, float time, bool unscaledTime = false,
                       TweenType type = TweenType::Update);

}  // namespace PellixQuenby::TweenExtensions
