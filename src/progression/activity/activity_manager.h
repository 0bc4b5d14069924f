#pragma once

#include "engine/core/ordered_map.h"
#include "engine/time/date_time.h"
#include "framework/core/singleton.h"
#include "progression/activity/runtime_activity_task.h"

namespace Pellix {

NAMED_ENUM(ActivityStateType, NotActive, Active, OnlyShop);

// The argument of "OnActivityTaskComplete": the task claimed, and the one that this revealed, or -1.
using ActivityClaim = std::pair<int, int>;

// The limited-time event. A season has days of tasks, then days of the shop alone, then days of rest.
class PellixActivityManager : public Singleton<PellixActivityManager> {
public:
    void Init();
    // Follows the calendar. True when it has started a new season.
    bool CheckActivityState(bool isRefresh, bool isSave, bool inited);
    void StartNewActivity(bool isSave);
    void ActivityNewDay();
    // For a record that is discarded before Init: its new day must not count for the next one.
    void ForgetNewDay() { isNewDay = false; }

    ActivityStateType CurrentActivityStateType() const { return state; }
    bool IsTaskActive() const { return state == ActivityStateType::Active; }
    bool IsShopActive() const { return state != ActivityStateType::NotActive; }
    // The countdowns carry one minute more, so that they never read "0m".
    TimeSpan TaskLeftTime() const;
    TimeSpan ShopLeftTime() const;
    TimeSpan ShowTime() const { return IsTaskActive() ? TaskLeftTime() : ShopLeftTime(); }
    bool IsTaskLeft() const { return TaskLeftTime() > TimeSpan::FromMinutes(1); }
    bool IsTimeLeft() const { return ShopLeftTime() > TimeSpan::FromMinutes(1); }

    void UpdateTaskProgress(ActivityTaskType taskType, int addValue);
    // For any change of the diamonds; only spending counts.
    void UpdateUseDiamondTaskProgress(int value);
    bool HasWaitForGainTask() const;
    // The caller checks that the task is waiting to be claimed.
    void CompleteTask(int id);

    // The caller checks the offer's limit.
    bool BuyShopItem(int id);
    static bool CheckShopItemCost(const ActivityShop& data);
    // Cash, while the office is full.
    static bool WouldBeWasted(const ActivityShop& data);

    OrderedMap<int, RuntimeActivityTask> RuntimeActivityTaskDic;
    std::vector<RuntimeActivityTask> RuntimeShowedActivityTaskDic;
    std::vector<int> ShowedShopItemList;

private:
    void CheckActivityOpen();
    void LoadSeason();
    void RefreshDaily(bool isSave);
    int RevealSuccessor(const ActivityTask& claimed);
    void SortShownTasks();

    ActivityStateType state = ActivityStateType::NotActive;
    bool isInited = false;
    // A new day came before Init.
    bool isNewDay = false;
};

}  // namespace Pellix
