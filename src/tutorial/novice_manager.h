#pragma once

#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// Runs the tutorial's phases.
class PellixNoviceManager : public Singleton<PellixNoviceManager> {
public:
    void Init();
    // As the loading page goes: ExecutePhase(StartPhase, 0).
    void ExecuteStartPhase();
    static bool IsGuidePlaying();
    static bool IsStartNoviceNotComplete();
};

}  // namespace Pellix
