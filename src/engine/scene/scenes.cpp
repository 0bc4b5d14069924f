/*
 * Owns the loaded scenes, the kept scene, and the queues of pending loads and unloads. Load and
 * Unload only add to the queues; the frame loop calls AdvanceLoads and FinishUnloads to do the
 * work. The list of loaded scenes is never empty, and its front is the active scene.
 */
#include "engine/scene/scenes.h"

#include <list>

#include "engine/core/device.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/tree_builder.h"

namespace Engine::Scenes {
namespace {

// Never destroyed by the runtime: a process that exits mid-game must not run handlers among dying statics.
struct World {
    Scene kept{"Kept", {}};
    // Starts with one unnamed scene, so that Active has something to return before the first load.
    // A list keeps references to the other scenes valid as scenes come and go.
    std::list<Scene> loaded = std::list<Scene>(1);
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::vector<std::string> unloads;
};

World& TheWorld() {
    static auto* world = new World;
    return *world;
}

void Empty(Scene& scene) {
    // Everything stops before anything goes, so that parting handlers still find their neighbours.
    for (size_t i = 0; i < scene.roots.size(); ++i) scene.roots[i]->SetActive(false);
    while (!scene.roots.empty()) Lifecycle::DestroyNow(*scene.roots.back());
}

void ReplaceAllWith(const std::string& name) {
    std::list<Scene>& loaded = TheWorld().loaded;
    for (Scene& scene : loaded) Empty(scene);
    Empty(loaded.front());  // again: parting handlers may have made objects there
    // The front scene is reused rather than replaced, so references to the active scene survive
    // the change.
    loaded.resize(1);
    loaded.front().name = name;
}

int CountTree(const GameObject& object) {
    int count = 1;
    for (const auto& child : object.ChildSpan()) count += CountTree(*child);
    return count;
}

}  // namespace

std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode) {
    // Called only for its exception, so that an unknown name fails here and not some frames later.
    Template(name).Root();
    return TheWorld().loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode}));
}

Scene& LoadNow(const std::string& name, LoadMode mode) {
    const Template content(name);
    // Looked up before anything is emptied: an unknown name throws while the old scenes still
    // stand.
    const Node& root = content.Root();
    if (mode == LoadMode::Single)
        ReplaceAllWith(name);
    else
        TheWorld().loaded.push_back({name, {}});
    // In single mode only one scene is left, so the back is also the front.
    Scene& scene = TheWorld().loaded.back();
    Lifecycle::ActivateTogether(TreeBuilder::BuildScene(root, scene));
    return scene;
}

void Unload(const std::string& name) { TheWorld().unloads.push_back(name); }

Scene& Active() { return TheWorld().loaded.front(); }
Scene& Kept() { return TheWorld().kept; }

// Kept objects come last, so searches prefer a match in a loaded scene.
std::vector<GameObject*> AllRoots() {
    std::vector<GameObject*> roots;
    for (const Scene& scene : TheWorld().loaded)
        for (const auto& root : scene.roots) roots.push_back(root.get());
    for (const auto& root : Kept().roots) roots.push_back(root.get());
    return roots;
}

Ref<GameObject> FindObject(std::string_view name) {
    for (GameObject* root : AllRoots()) {
        const Ref<GameObject> found = root->Name() == name ? root : root->FindDescendant(name);
        if (found && found->IsActiveInHierarchy()) return found;
    }
    return {};
}

int ObjectCount() {
    int count = 0;
    for (const GameObject* root : AllRoots()) count += CountTree(*root);
    return count;
}

void AdvanceLoads() {
    std::vector<std::shared_ptr<SceneLoad>>& loads = TheWorld().loads;
    if (loads.empty()) return;
    // One frame at the held mark comes first, so that unloads asked for beforehand are over.
    const std::shared_ptr<SceneLoad> load = loads.front();
    // The first visit raises progress from 0 to 0.9 and returns; the next finds 0.9 and goes on if
    // allowed. Only the front load is looked at, so a held one keeps those behind it waiting.
    if (std::exchange(load->progress, SceneLoad::kHeldProgress) == 0 || !load->mayActivate) return;
    // Removed before loading, because handlers that run in LoadNow may queue loads of their own.
    // The local pointer keeps this one alive.
    loads.erase(loads.begin());
    try {
        LoadNow(load->name, load->mode);
    } catch (const ContentError& error) {
        return Device::Current().Fail(error.what());
    }
    load->progress = 1;
    load->isDone = true;
}

void FinishUnloads() {
    std::list<Scene>& loaded = TheWorld().loaded;
    // The queue is taken whole, so unloads that parting handlers ask for wait until the next call.
    for (const std::string& name : std::exchange(TheWorld().unloads, {})) {
        const auto scene = std::ranges::find(loaded, name, &Scene::name);
        if (scene == loaded.end()) continue;
        Empty(*scene);
        // The front scene is emptied but stays in the list, since Active depends on it.
        if (scene != loaded.begin()) loaded.erase(scene);
    }
}

void UnloadAll() {
    TheWorld().loads.clear();
    // Parting handlers may make new objects in either place, so this repeats until no root is
    // left.
    while (!AllRoots().empty()) {
        ReplaceAllWith({});
        Empty(Kept());
    }
}

}  // namespace Engine::Scenes
