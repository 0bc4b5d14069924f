#pragma once

#include "data/config/enums.h"
#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// The limited-time event: its seasons, tasks and shop.
class PellixActivityManager : public Singleton<PellixActivityManager> {
public:
    void Init();
    bool IsShopActive() const { return false; }        // TODO(#13)
    bool HasWaitForGainTask() const { return false; }  // TODO(#13)
    void CheckActivityState(bool isRefresh, bool isSave, bool force);
    void ActivityNewDay();
    // For a record that is discarded before Init: its new day must not count for the next one.
    void ForgetNewDay() { isNewDay = false; }
    void StartNewActivity(bool isSave);
    void UpdateTaskProgress(ActivityTaskType type, int add);
    void UpdateUseDiamondTaskProgress(int value);

private:
    // A new day came before Init.
    bool isNewDay = false;
};

}  // namespace Pellix
