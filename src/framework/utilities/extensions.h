#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

struct ColorExtensions {
    // "#RRGGBB", without the alpha.
    static std::string ToHex(Color color);
};

struct GameObjectExtensions {
    // The box around the object's position and everything that is drawn at or below it, active or not.
    static Bounds GetBoundsRecursive(const GameObject& object);

    // The deepest first and the object's own last, at most one for each object.
    template <class T>
    static std::vector<Ref<T>> GetComponentsInChildrenRecursive(const GameObject& object) {
        std::vector<Ref<T>> found;
        for (const auto& child : object.ChildSpan())
            std::ranges::move(GetComponentsInChildrenRecursive<T>(*child), std::back_inserter(found));
        if (Ref<T> own = object.GetComponent<T>()) found.push_back(std::move(own));
        return found;
    }
};

struct TransformExtensions {
    static void SetLocalPositionZ(GameObject& object, float z) {
        object.SetLocalPosition({Vec2(object.LocalPosition()), z});
    }
    static void SetLocalScaleX(GameObject& object, float x) {
        object.SetLocalScale({x, object.LocalScale().y, object.LocalScale().z});
    }
};

struct Vector2Extensions {
    static Vec3 ToVector3(Vec2 vector, float z) { return {vector, z}; }
};

// What the app's package and its launcher answer.
struct AndroidUtils {
    static int GetVersionCode();
    static std::string GetVersionName();
    static void HideLogo();
};

}  // namespace PellixQuenby
