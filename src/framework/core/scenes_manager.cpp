/*
 * Loads scenes through one coroutine that follows a load frame by frame and publishes its progress
 * and status. sceneHandle holds scenes from the start of loading until UnloadScene, which blocks a
 * second load of the same name.
 */
#include "framework/core/scenes_manager.h"

namespace PellixQuenby {

void ScenesManager::LoadMainScene(const std::string& name, bool isAutoActive, LoadMode mode, Callback<> onCompleted,
                                  ProgressStage* stage) {
    MainSceneName = name;
    LoadSceneAsync(name, isAutoActive, mode, std::move(onCompleted), stage);
}

void ScenesManager::LoadLevelScene(const std::string& name, bool isAutoActive, LoadMode mode, Callback<> onCompleted,
                                   ProgressStage* stage) {
    LevelSceneName = name;
    LoadSceneAsync(name, isAutoActive, mode, std::move(onCompleted), stage);
}

// The name is taken by value, because the coroutine outlives the call that started it.
Task<> ScenesManager::LoadSceneAsync(std::string name, bool isAutoActive, LoadMode mode, Callback<> onCompleted,
                                     ProgressStage* stage) {
    if (sceneHandle.contains(name)) co_return;
    const std::shared_ptr<SceneLoad> load = Scenes::Load(name, mode);
    sceneHandle[name] = load;
    load->mayActivate = isAutoActive;
    LoadingProgress = 0;
    SceneLoadStatus = SceneLoadStatus::Loading;
    // The lambda shares ownership of the load, so the stage can still ask it after this coroutine
    // ends.
    if (stage) stage->UpdateProgress = [load](ProgressStage& self) { self.SetProgress(load->progress); };

    while (!load->isDone) {
        LoadingProgress = load->progress;
        // A held load goes to WaitForActivation; once a caller sets Activating, the next pass lets
        // it finish.
        if (SceneLoadStatus == SceneLoadStatus::Activating)
            load->mayActivate = true;
        else if (!isAutoActive && load->progress >= SceneLoad::kHeldProgress)
            SceneLoadStatus = SceneLoadStatus::WaitForActivation;
        co_await NextFrame();
    }
    LoadingProgress = 1;
    SceneLoadStatus = SceneLoadStatus::Activated;
    onCompleted();
}

void ScenesManager::UnloadScene(const std::string& name) {
    if (sceneHandle.erase(name) > 0) Scenes::Unload(name);
}

bool ScenesManager::IsLoaded(const std::string& name) {
    const auto found = sceneHandle.find(name);
    // An entry exists while its scene is still loading, so being listed isn't enough.
    return found != sceneHandle.end() && found->second->isDone;
}

}  // namespace PellixQuenby
