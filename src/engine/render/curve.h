#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

// A value over time: straight lines between keys, level beyond the first and the last.
template <class Value>
struct Keyed {
    struct Key {
        float time;
        Value value;
    };

    Value Evaluate(float time) const {
        if (keys.empty()) return {};
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return keys.front().value;
        if (next == keys.end()) return keys.back().value;
        const Key& previous = next[-1];
        return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
    }

    std::vector<Key> keys;
};

// Written "0 0, 0.5 1, 1 0".
using Curve = Keyed<float>;
// Written "0 #000, 1 #fff".
using Gradient = Keyed<Color>;

void Parse(std::string_view text, Curve& curve);
void Parse(std::string_view text, Gradient& gradient);

}  // namespace Engine
