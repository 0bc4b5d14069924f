/*
 * Samples the current clip's tracks and writes the results to scene objects. Bind resolves the
 * set's channels into `targets` in the same order, and tracks index that list, so it must precede
 * Start. Writing a value or raising an event can lead back into Start or Stop; Pose and
 * RaiseEvents compare `run` and quit when it has changed.
 */
#include "engine/animation/clip_player.h"

#include <fmt/format.h>

#include "engine/assets/node.h"
#include "engine/scene/game_object.h"

namespace Engine {

void ClipPlayer::Target::Apply(Vec4 value) const {
    if (object && binding.apply) binding.apply(value);
}

void ClipPlayer::Bind(const AnimationSet& set, GameObject& root, const std::vector<float>* values) {
    std::vector<Target> found;
    for (const AnimationSet::Channel& channel : set.channels) {
        Target& target = found.emplace_back();
        target.object = channel.path.empty() ? Ref<GameObject>(&root) : root.FindDescendant(channel.path);
        if (target.object) target.binding = AnimatedProperty::Find(channel.property)(*target.object);
        if (!target.binding.apply && !channel.isOptional)
            throw ContentError(fmt::format("animation \"{}\" finds no {} to drive at \"{}\" in {}", set.name,
                                           channel.property, channel.path, root.Path()));
    }
    // Replaced only now, so a throw above leaves the earlier binding whole.
    targets = std::move(found);
    parameters = values;
    isBound = true;
}

void ClipPlayer::Start(const AnimationClip& newClip, bool loop, float normalizedTime) {
    // Another clip may not drive the same properties, so the old ones return to rest first.
    if (clip != &newClip) Rest();
    ++run;
    clip = &newClip;
    loops = loop && clip->length > 0;
    time = Clamp01(normalizedTime) * clip->length;
    hasEnded = false;
    isFresh = true;
    Pose();
}

void ClipPlayer::Stop() {
    Rest();
    ++run;
    clip = nullptr;
}

void ClipPlayer::Rest() const {
    if (!clip) return;
    for (const AnimationTrack& track : clip->tracks) {
        const Target& target = targets[track.channel];
        if (target.binding.rest) target.Apply(*target.binding.rest);
    }
}

void ClipPlayer::Pose() {
    if (!clip) return;
    const int posing = run;
    for (const AnimationTrack& track : clip->tracks) {
        const size_t by = track.byParameter.value_or(SIZE_MAX);
        const float times = parameters && by < parameters->size() ? (*parameters)[by] : 1;
        targets[track.channel].Apply(track.Sample(time) * times);
        if (run != posing) return;  // the track switched the object off
    }
}

bool ClipPlayer::Advance(float seconds) {
    if (!clip || seconds == 0 || (seconds > 0 ? hasEnded : !loops && time == 0)) return false;
    const float length = clip->length;
    // RaiseEvents leaves out `from` itself; the first step after Start begins a hair lower, so
    // that an event at the starting time is raised.
    const float from = std::exchange(isFresh, false) ? std::nextafter(time, -1.0f) : time;
    const float to = time + seconds;
    const bool reachesEnd = seconds > 0 && to >= length;
    time = loops ? Wrap(to, length) : std::clamp(to, 0.0f, length);
    hasEnded = reachesEnd && !loops;

    const int advancing = run;
    Pose();
    if (run == advancing) RaiseEvents(from, to);
    // Going round takes two passes. With length 2, time 1.75 and a step of 0.5, the first covers
    // events after 1.75 and this one those from 0 to 0.25; -1 lets in an event at 0.
    if (run == advancing && reachesEnd && loops) RaiseEvents(-1, time);
    // False when a handler changed the clip, so true is about the clip the caller knew.
    return run == advancing && reachesEnd;
}

void ClipPlayer::RaiseEvents(float from, float to) {
    const int raising = run;
    for (const AnimationClip::Event& event : clip->events) {
        if (event.time > from && event.time <= to) onEvent(event.name);
        if (run != raising) return;
    }
}

}  // namespace Engine
