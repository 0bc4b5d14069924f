#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/math.h"

namespace Engine {

struct Node;

// The values that one property of one object takes over time.
struct AnimationTrack {
    struct Key {
        float time = 0;
        Vec4 value;
        Easing easing = Easing::Linear;  // of the way to this key
    };

    size_t channel = 0;
    std::vector<Key> keys;
    // The animator's parameter that its values are multiplied by, when it names one.
    std::optional<size_t> byParameter;

    Vec4 Sample(float time) const;
};

struct AnimationClip {
    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    std::string speedParameter;
    const AnimationClip* next = nullptr;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;
};

// Clips and the rules for going from one to another, from content/animations; docs/animation.md has the format.
struct AnimationSet {
    // A property of an object, which any number of the clips may drive.
    struct Channel {
        std::string path, property;
        bool isOptional = false;
    };
    struct Parameter {
        std::string name;
        float value = 0;
    };
    struct Transition {
        const AnimationClip* from = nullptr;  // none: from any clip
        const AnimationClip* to = nullptr;
        size_t parameter = 0;
        std::optional<float> value;  // none: the parameter is a trigger
    };

    // Throws ContentError for a malformed node.
    explicit AnimationSet(const Node& node);
    AnimationSet(const AnimationSet&) = delete;
    AnimationSet& operator=(const AnimationSet&) = delete;

    // The set at "animations/NAME", kept for the run; none when there is no such set.
    static const AnimationSet* Find(std::string_view name);

    const AnimationClip* FindClip(std::string_view clipName) const;
    std::optional<size_t> FindParameter(std::string_view parameterName) const;

    std::string name;
    std::vector<Channel> channels;
    std::vector<Parameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<Transition> transitions;
    const AnimationClip* start = nullptr;
};

// Lets a field name a set.
void Parse(std::string_view text, const AnimationSet*& set);

}  // namespace Engine
