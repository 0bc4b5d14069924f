#pragma once

#include <string>

#include "framework/core/progress_stage.h"
#include "framework/core/singleton.h"

namespace Pellix {

// Brings the game's managers up in order once the save record is settled, and opens the first pages.
class PellixGameManager : public Singleton<PellixGameManager> {
public:
    // Starts the level's load but does not wait for it. Both stages must outlive that load.
    Routine Init(ProgressStage* progressStage, ProgressStage* progressLevelStage);
    // Once the level has loaded.
    void StartGame();

    // The record to play with is settled, so start-up may go on.
    bool initOver = false;
    bool isShowChoose = false;
    std::string PlayerID;

private:
    void OnStart() override;
};

}  // namespace Pellix
