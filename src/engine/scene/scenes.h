#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace Engine {

// A set of root objects that are loaded and unloaded together.
struct Scene {
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
};

// Single replaces every loaded scene; additive loads beside them.
enum class LoadMode { Single, Additive };

// A load under way. Clear `mayActivate` to hold it at kHeldProgress, and set it again to let it finish.
struct SceneLoad {
    static constexpr float kHeldProgress = 0.9f;

    std::string name;
    LoadMode mode = LoadMode::Single;
    bool mayActivate = true;
    float progress = 0;
    bool isDone = false;
};

namespace Scenes {

// Finishes on a later frame, after the scene's creation handlers. Throws ContentError for an unknown name.
std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode);
// For the first scene, and for tests.
Scene& LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);
// Takes effect at the end of the frame, and so before any load that was asked for after it.
void Unload(const std::string& name);

// Where objects without a parent go: the scene last loaded in single mode.
Scene& Active();
// Holds the objects that are kept across scenes.
Scene& Kept();
std::vector<GameObject*> AllRoots();
// The first active object of that name, in any scene.
Ref<GameObject> FindObject(std::string_view name);
int ObjectCount();

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    for (GameObject* root : AllRoots())
        if (Ref<T> found = root->GetComponentInChildren<T>(inactive)) return found;
    return {};
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (GameObject* root : AllRoots()) root->CollectComponents(found, inactive);
    return found;
}

// For the frame loop.
void AdvanceLoads();
void FinishUnloads();
void UnloadAll();

}  // namespace Scenes
}  // namespace Engine
