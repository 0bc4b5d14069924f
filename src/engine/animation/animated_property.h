#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace Engine {

class GameObject;

// Something that a clip's track can drive. Define one at namespace scope, beside whatever it changes:
//     const AnimatedProperty glow("glow", &BindGlow);
struct AnimatedProperty {
    struct Binding {
        // Empty when the object lacks what the property needs. Never called after the object is destroyed.
        std::function<void(Vec4)> apply;
        // What it returns to while no clip drives it; without one it stays as the last clip left it.
        std::optional<Vec4> rest;
    };
    using Bind = Binding (*)(GameObject&);

    AnimatedProperty(std::string_view name, Bind bind);
    static Bind Find(std::string_view name);
};

}  // namespace Engine
