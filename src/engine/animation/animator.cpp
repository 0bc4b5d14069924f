/*
 * Turns parameter changes and passing time into clip changes on a ClipPlayer. Setters write a
 * number into `parameters` and, on an enabled component, look at once for a transition; each frame
 * advances the clip and follows its `next` at the end. Prepare has to succeed before a parameter
 * is written, as binding is what fills the list.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"

namespace Engine {

REGISTER_COMPONENT(Animator);

void Animator::SetFloat(std::string_view name, float value) {
    if (!Prepare()) return;
    if (const auto index = controller->FindParameter(name)) {
        parameters[*index] = value;
        if (IsEnabled()) TakeTransition();
    }
}

float Animator::GetFloat(std::string_view name) const {
    // `parameters` may be empty before binding, so an unbound animator answers 0, as it does for
    // an unknown name.
    const auto index = player.IsBound() ? controller->FindParameter(name) : std::nullopt;
    return index ? parameters[*index] : 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!Prepare()) return;
    if (const AnimationClip* clip = controller->FindClip(state))
        Enter(*clip, normalizedTime);
    else
        Log::Error(fmt::format("animation \"{}\" on {} has no clip \"{}\"", controller->name, Object().Path(), state));
}

AnimatorStateInfo Animator::CurrentState() const {
    const AnimationClip* clip = player.Clip();
    return clip ? AnimatorStateInfo{clip->name, player.NormalizedTime(), clip->length} : AnimatorStateInfo{};
}

void Animator::SetController(std::string_view name) {
    // Stop comes first because returning to rest looks up the old clip's channels in the old
    // targets. Bind is called outright, since Prepare skips a player that is already bound.
    player.Stop();
    Parse(name, controller);
    Bind();
    Prepare();
}

void Animator::Bind() {
    if (!controller) return;
    player.Bind(*controller, Object(), &parameters);
    ResetParameters();
}

void Animator::OnEnable() {
    if (!Prepare()) return;
    player.Pose();
    TakeTransition();
}

void Animator::OnDisable() {
    // With the object still active, only the component was switched off: the clip, its time and
    // the parameters stay, and OnEnable poses from there.
    if (IsActiveInHierarchy() || !player.IsBound()) return player.Rest();
    player.Stop();
    ResetParameters();
}

void Animator::OnUpdate() {
    const AnimationClip* clip = player.Clip();
    if (!clip) return;
    const float clipSpeed = clip->speedParameter.empty() ? 1 : GetFloat(clip->speedParameter);
    const bool ended = player.Advance((unscaled ? Time::UnscaledDelta() : Time::Delta()) * speed * clipSpeed);
    if (ended && clip->next) {
        Enter(*clip->next);
        TakeTransition();
    }
}

// A parent's handlers may call in before this component's own have run.
bool Animator::Prepare() {
    if (!controller || !IsActiveInHierarchy()) return false;
    if (!player.IsBound()) Bind();
    if (!player.Clip() && controller->start && IsEnabled()) Enter(*controller->start);
    return true;
}

void Animator::Enter(const AnimationClip& clip, float normalizedTime) {
    const AnimatorStateInfo left = CurrentState();
    const bool leavesAnother = player.Clip() && player.Clip() != &clip;
    player.Start(clip, clip.loops, normalizedTime);
    if (leavesAnother) onStateExit(left);
}

// The first transition that fires wins. A trigger is zeroed here only when its transition applies
// to the current clip, so one meant for another clip waits. Value transitions ignore the clip
// already playing, which would otherwise restart at every call.
void Animator::TakeTransition() {
    for (const AnimationSet::Transition& transition : controller->transitions) {
        if (transition.from && transition.from != player.Clip()) continue;
        float& parameter = parameters[transition.parameter];
        const bool fires = transition.value ? parameter == *transition.value && transition.to != player.Clip()
                                            : std::exchange(parameter, 0.0f) != 0;
        if (fires) return Enter(*transition.to);
    }
}

void Animator::ResetParameters() {
    parameters.clear();
    for (const AnimationSet::Parameter& parameter : controller->parameters) parameters.push_back(parameter.value);
}

}  // namespace Engine
