/*
 * Plays clips in the order asked for. SetAnimation starts one at once, AddAnimation queues, and
 * OnUpdate starts the next when the player reports an end or a completed round. Names are looked
 * up through FindClip, which binds first, so the player has its targets before a Start.
 */
#include "engine/animation/skeleton_player.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"

namespace Engine {

REGISTER_COMPONENT(SkeletonPlayer);

void SkeletonPlayer::SetAnimation(std::string_view name, bool loop) {
    queue.clear();
    if (const AnimationClip* clip = FindClip(name)) player.Start(*clip, loop);
}

void SkeletonPlayer::AddAnimation(std::string_view name, bool loop) {
    // A finished clip does not report its end again, so an order queued behind it would never be
    // taken; it starts now instead.
    if (!player.Clip() || player.HasEnded()) return SetAnimation(name, loop);
    if (const AnimationClip* clip = FindClip(name)) queue.push_back({clip, loop});
}

void SkeletonPlayer::Initialize() {
    player.Stop();
    queue.clear();
    player.onEvent.Clear();
    onComplete.Clear();
}

std::string_view SkeletonPlayer::CurrentAnimation() const {
    return player.Clip() ? player.Clip()->name : std::string_view();
}

void SkeletonPlayer::Bind() {
    if (skeleton && !player.IsBound()) player.Bind(*skeleton, Object());
}

void SkeletonPlayer::OnCreate() {
    // An order given before this runs keeps its clip.
    if (skeleton && skeleton->start && !player.Clip()) SetAnimation(skeleton->start->name, skeleton->start->loops);
}

void SkeletonPlayer::OnUpdate() {
    const AnimationClip* clip = player.Clip();
    if (!player.Advance(Time::UnscaledDelta())) return;
    if (!queue.empty()) {
        const Order next = queue.front();
        queue.pop_front();
        player.Start(*next.clip, next.loop);
    }
    // Raised last, so a handler's own order replaces the queued clip just started. `clip` still
    // points to the one that ended.
    onComplete(clip->name);
}

const AnimationClip* SkeletonPlayer::FindClip(std::string_view name) {
    Bind();
    const AnimationClip* clip = skeleton ? skeleton->FindClip(name) : nullptr;
    if (!clip) Log::Error(fmt::format("the skeleton of {} has no clip \"{}\"", Object().Path(), name));
    return clip;
}

}  // namespace Engine
