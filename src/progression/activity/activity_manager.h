#pragma once

#include "data/config/enums.h"
#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// The limited-time event: its seasons, tasks and shop.
class PellixActivityManager : public Singleton<PellixActivityManager> {
public:
    void Init();
    void CheckActivityState(bool isRefresh, bool isSave, bool force);
    void ActivityNewDay();
    void StartNewActivity(bool isSave);
    void UpdateTaskProgress(ActivityTaskType type, int add);
    void UpdateUseDiamondTaskProgress(int value);
};

}  // namespace Pellix
