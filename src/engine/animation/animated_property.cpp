/*
 * Keeps one map from property names to binder functions and registers the transform's own. Binding
 * one of position, rotation, angle or scale captures the object's pose at that moment, and the
 * returned setter combines each value with it.
 */
#include "engine/animation/animated_property.h"

#include <map>

#include "engine/scene/game_object.h"

namespace Engine {
namespace {

using Binding = AnimatedProperty::Binding;

// A local static exists from its first use, so properties defined in other source files can
// register whatever the order of start-up.
std::map<std::string_view, AnimatedProperty::Bind>& Properties() {
    static std::map<std::string_view, AnimatedProperty::Bind> properties;
    return properties;
}

// The transform's properties count from the pose that the object was given, so that one clip fits many objects.

Binding BindPosition(GameObject& object) {
    return {[&object, rest = object.LocalPosition()](Vec4 value) { object.SetLocalPosition(rest + Vec3(value)); },
            Vec4(0)};
}

Binding BindRotation(GameObject& object) {
    return {[&object, rest = object.LocalRotation()](Vec4 value) { object.SetLocalRotation(rest * FromEuler(value)); },
            Vec4(0)};
}

Binding BindAngle(GameObject& object) {
    // A single number becomes the third Euler component, and the rest rotation is captured once by
    // the inner binding.
    return {[rotate = BindRotation(object).apply](Vec4 value) { rotate({0, 0, value.x, 0}); }, Vec4(0)};
}

Binding BindScale(GameObject& object) {
    return {[&object, rest = object.LocalScale()](Vec4 value) { object.SetLocalScale(rest * Vec3(value)); }, Vec4(1)};
}

Binding BindActive(GameObject& object) {
    return {[&object](Vec4 value) { object.SetActive(value.x > 0); }, std::nullopt};
}

const AnimatedProperty kTransformProperties[] = {
    {"position", &BindPosition}, {"rotation", &BindRotation}, {"angle", &BindAngle},
    {"scale", &BindScale},       {"active", &BindActive},
};

}  // namespace

// The map keeps a view of the name, so its characters must last, as a literal's do.
AnimatedProperty::AnimatedProperty(std::string_view name, Bind bind) { Properties()[name] = bind; }

AnimatedProperty::Bind AnimatedProperty::Find(std::string_view name) {
    const auto found = Properties().find(name);
    return found == Properties().end() ? nullptr : found->second;
}

}  // namespace Engine
