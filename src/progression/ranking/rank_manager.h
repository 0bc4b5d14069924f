#pragma once

#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// The daily ranking against simulated rivals.
class PellixRankManager : public Singleton<PellixRankManager> {
public:
    void Init();
    void NewDay();
    void UpdatePlayerData(float profit);
    void StartNewRank(bool isInit);
};

}  // namespace Pellix
