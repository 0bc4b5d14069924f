#pragma once

#include <map>

#include "engine/tasks/task.h"
#include "framework/core/build_config.h"
#include "framework/core/progress_stage.h"
#include "framework/core/singleton.h"

namespace PellixQuenby {

enum class SceneLoadStatus { Loading, WaitForActivation, Activating, Activated };

// Loads and unloads scenes, and tells how the latest load stands.
class ScenesManager : public Singleton<ScenesManager> {
public:
    // A name that is loaded, or loading, is ignored, and its callback never runs.
    static void LoadMainScene(const std::string& name, bool isAutoActive, LoadMode mode, Callback<> onCompleted = {},
                              ProgressStage* stage = nullptr);
    static void LoadLevelScene(const std::string& name, bool isAutoActive, LoadMode mode, Callback<> onCompleted = {},
                               ProgressStage* stage = nullptr);
    static Task<> LoadSceneAsync(std::string name, bool isAutoActive, LoadMode mode, Callback<> onCompleted,
                                 ProgressStage* stage);
    static void UnloadScene(const std::string& name);
    static bool IsLoaded(const std::string& name);

    template <class T>
    static std::vector<Ref<T>> FindAllComponentsInScene() {
        const std::vector<Ref<T>> all = Scenes::FindComponents<T>(Inactive::Include);
        for (const Ref<T>& each : all)
            MLog::Log(TypeName(typeid(T)), each->Name() + " in " + each->Object().GetScene().name);
        return all;
    }

    static inline float LoadingProgress = 0;
    // Set it to Activating to release a load that waits.
    static inline PellixQuenby::SceneLoadStatus SceneLoadStatus = SceneLoadStatus::Activated;
    static inline std::string MainSceneName, LevelSceneName;

private:
    static inline std::map<std::string, std::shared_ptr<SceneLoad>> sceneHandle;
};

}  // namespace PellixQuenby
