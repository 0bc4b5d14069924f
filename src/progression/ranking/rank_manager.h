#pragma once

#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// The daily ranking against simulated rivals.
class PellixRankManager : public Singleton<PellixRankManager> {
public:
    void Init();
    bool IsLock() const { return true; }      // TODO(#13)
    bool HasReward() const { return false; }  // TODO(#13)
    void NewDay();
    void OnBuildUpdate() {}  // TODO(#12)
    // For a record that is discarded before Init: its new day must not count for the next one.
    void ForgetNewDay() { isNew = false; }
    void UpdatePlayerData(float profit);
    void StartNewRank(bool isInit);

private:
    // A new day came before Init.
    bool isNew = false;
};

}  // namespace Pellix
