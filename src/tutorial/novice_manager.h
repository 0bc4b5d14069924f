#pragma once

#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// Runs the tutorial's phases.
class PellixNoviceManager : public Singleton<PellixNoviceManager> {
public:
    void Init();
    static bool IsGuidePlaying();
    static bool IsStartNoviceNotComplete();
};

}  // namespace Pellix
