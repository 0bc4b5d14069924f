#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "framework/core/progress_stage.h"
#include "framework/core/singleton.h"

namespace Cfg::IdleGame {
struct LevelData;
}

namespace Pellix {

// Loads the current cinema, initialises its managers in order, and switches between cinemas.
class PellixGameLevelManager : public Singleton<PellixGameLevelManager> {
public:
    void Init(ProgressStage* progressStage);
    void SwitchToLevel(int nextLevelID);
    // Whether the cinema after the highest one reached can be unlocked now.
    bool HasNewGameLevel() const;

    // None until the first level starts to load.
    static inline const LevelData* CurrentLevelTableData = nullptr;
    // From the end of a level's initialisation until the next switch.
    static inline bool isLevelLoaded = false;

private:
    void OnUpdate() override;
    // A quit, and a pause that the device may end without one, leave the cinema as a switch does and keep what was
    // played since the last save.
    void OnQuit() override;
    void OnPause(bool paused) override;
    void SwitchLevel(ProgressStage* progressStage);
    void BeforeUnloadLevel();
    void BeforeLoadLevel();
    void OnLevelLoaded();
    Task<> InitLevelManagers();
    void CalculateLevelLeaveTime();
    void RegisterGMHelper();

    std::string _lastSceneName;
};

}  // namespace Pellix
