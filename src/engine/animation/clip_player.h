#pragma once

#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_set.h"
#include "engine/core/callback.h"

namespace Engine {

// Poses a tree of objects by one clip at a time. The animator and the skeleton player decide which.
class ClipPlayer {
public:
    // Takes the objects' pose as their rest. Throws ContentError when a track finds nothing to drive. A track that
    // names a parameter is multiplied by its value among `parameters`, which outlive the binding.
    void Bind(const AnimationSet& set, GameObject& root, const std::vector<float>* parameters = nullptr);
    bool IsBound() const { return isBound; }

    void Start(const AnimationClip& clip, bool loop, float normalizedTime = 0);
    // Forgets the clip and returns to the rest pose.
    void Stop();
    // Returns to the rest pose, but keeps the clip and its time.
    void Rest() const;
    void Pose();

    // Moves on, or back for a negative step. True when that reached the clip's end, or went round its loop.
    bool Advance(float seconds);

    const AnimationClip* Clip() const { return clip; }
    float NormalizedTime() const { return clip && clip->length > 0 ? time / clip->length : 1; }
    bool HasEnded() const { return hasEnded; }

    // Raised for each of the clip's events that a forward step passes. A handler may start or stop clips.
    Signal<const std::string&> onEvent;

private:
    struct Target {
        Ref<GameObject> object;
        AnimatedProperty::Binding binding;

        void Apply(Vec4 value) const;
    };

    void RaiseEvents(float from, float to);

    std::vector<Target> targets;
    const std::vector<float>* parameters = nullptr;
    const AnimationClip* clip = nullptr;
    float time = 0;
    int run = 0;  // counts starts and stops, to notice one that a handler makes
    bool isBound = false, loops = false, hasEnded = false, isFresh = false;
};

}  // namespace Engine
