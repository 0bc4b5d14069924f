/*
 * Drives the seasonal event from the calendar: CheckActivityState turns the days since the saved
 * start into a state, and begins a new season once the loop is over and the event is unlocked. The
 * save record holds the coins, the season and which tasks are shown; LoadSeason builds the runtime
 * lists from it. Messenger broadcasts tell listeners of each change. Init has to run first: until
 * then a state check returns at once and a new day is only remembered.
 */
#include "progression/activity/activity_manager.h"

#include "data/config/table_manager.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "framework/core/messenger.h"
#include "progression/prizes.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixActivityManager);

namespace {

int ActiveDays() { return Rules().ActivityActiveDays; }
int ActiveAndShopDays() { return ActiveDays() + Rules().ActivityOnlyShopDays; }
// With 7 active days, 2 shop days and 1 day of rest, the loop is 10 days long and a new season may
// start on day 11.
int LoopDays() { return ActiveAndShopDays() + Rules().ActivityCDDays; }

DateTime& SeasonStart() { return SaveRecord().LastActivitySeasonStartTime; }
// 1 on the season's first day.
double DayOfSeason() { return (DateTime::Today().AddDays(1) - SeasonStart()).TotalDays(); }
// The season's start has counted such a day already, so its roll-over must not.
bool StartedToday() { return SeasonStart() == DateTime::Today(); }
// Counts to one minute past the end of the given day. At the very end it still gives one minute,
// which is why IsTaskLeft and IsTimeLeft compare with a minute and not with zero.
TimeSpan TimeUntilDay(int days) { return SeasonStart().AddDays(days).AddMinutes(1) - DateTime::Now(); }

// Both limits belong to the earlier state: with 7 active and 2 shop days, day 7 is Active, days 8
// and 9 are OnlyShop and day 10 is NotActive.
ActivityStateType StateOnDay(double day) {
    if (day > ActiveAndShopDays()) return ActivityStateType::NotActive;
    return day > ActiveDays() ? ActivityStateType::OnlyShop : ActivityStateType::Active;
}

void Save() { PellixRecordManager::Instance()->Save(); }

void GetTaskReward(const ActivityTask& data) {
    if (data.ActivityType == ActivityType::Daily) SaveRecord().AddActivityDailyCoin(data.Reward);
    if (data.ActivityType == ActivityType::Challenge) SaveRecord().AddActivityChallengeCoin(data.Reward);
}

void ShopItemCost(const ActivityShop& data) {
    if (data.CostType == ActivityType::Daily) SaveRecord().MinusActivityDailyCoin(data.CostValue);
    if (data.CostType == ActivityType::Challenge) SaveRecord().MinusActivityChallengeCoin(data.CostValue);
}

void GetShopReward(const ActivityShop& data) {
    if (data.RewardType == ActivityShopRewardType::Movie)
        PellixMoviesManager::Instance()->GainMovie(data.RewardValue);
    else
        Prizes::Grant(Prizes::KindOf(data.RewardType), data.RewardValue);
}

}  // namespace

void PellixActivityManager::Init() {
    // A true result means that StartNewActivity has loaded the season already. CheckActivityState
    // leaves the loading of a running season to this line, since isInited is still false.
    if (!CheckActivityState(false, false, true) && IsShopActive()) LoadSeason();
    if (std::exchange(isNewDay, false) && !StartedToday()) {
        // The reset goes before the login is counted; the other way round, it would wipe that
        // login from the daily tasks.
        RefreshDaily(false);
        UpdateTaskProgress(ActivityTaskType::LoginDays, 1);
        SortShownTasks();
    }
    // Lets the event open during play, once the cinema's rating reaches the unlock level.
    Messenger<>::AddListener("OnPowerUpdate", this, &PellixActivityManager::CheckActivityOpen);
    isInited = true;
}

bool PellixActivityManager::CheckActivityState(bool isRefresh, bool isSave, bool inited) {
    if (!isInited && !inited) return false;
    if (DayOfSeason() < 0) SeasonStart() = DateTime::Today();  // The clock was set back.

    const bool isCycleOver = DayOfSeason() > LoopDays();
    bool& isUnlocked = SaveRecord().IsActivityUnlock;
    // Once unlocked, it stays so in this check. A season that is still within its loop unlocks it
    // too, whatever the rating.
    isUnlocked = isUnlocked || !isCycleOver || CinemaTotal(FacilityDataType::Rating) >= Rules().ActivityUnlockLevel;
    const bool startsSeason = isCycleOver && isUnlocked;
    if (startsSeason) {
        StartNewActivity(isSave);
    } else {
        state = StateOnDay(DayOfSeason());
        // Only a clock that was set back returns to days for which Init had nothing to load.
        if (isInited && IsShopActive() && RuntimeActivityTaskDic.empty()) LoadSeason();
        if (isRefresh && !StartedToday()) RefreshDaily(isSave);
    }
    // Sent on every check that gets this far, even when the state is the same as before, so
    // listeners must bear repeats.
    Messenger<ActivityStateType>::Broadcast("OnActivityStateCheck", state);
    return startsSeason;
}

void PellixActivityManager::CheckActivityOpen() {
    if (!IsShopActive()) CheckActivityState(false, false, false);
}

// The order matters: the season number is read after Reset, LoadSeason needs the task records
// inserted, and the login can count only when the state is Active and the runtime tasks are
// loaded.
void PellixActivityManager::StartNewActivity(bool isSave) {
    state = ActivityStateType::Active;
    RecordData& record = SaveRecord();
    record.Reset();
    // Only tasks without a predecessor start out shown; RevealSuccessor brings in the others as
    // their predecessors are claimed.
    for (const ActivityTask& task : TableManager::TbActivityTask().DataList())
        if (task.Season == record.CurrentActivitySeason)
            record.ActivityTaskRecordDataDic->Insert(task.Id, {.Id = task.Id, .IsShow = task.PreviousId == 0});
    LoadSeason();
    UpdateTaskProgress(ActivityTaskType::LoginDays, 1);
    if (isSave) Save();
}

void PellixActivityManager::LoadSeason() {
    RuntimeActivityTaskDic.clear();
    RuntimeShowedActivityTaskDic.clear();
    ShowedShopItemList.clear();
    for (const ActivityShop& offer : TableManager::TbActivityShop().DataList())
        if (offer.Season == SaveRecord().CurrentActivitySeason) ShowedShopItemList.push_back(offer.Id);

    // Without task records the shop's offers are still listed, while both task lists stay empty.
    if (!SaveRecord().ActivityTaskRecordDataDic) return;
    for (const auto& [id, saved] : *SaveRecord().ActivityTaskRecordDataDic) {
        const RuntimeActivityTask task{TableManager::TbActivityTask().GetOrDefault(id)};
        // A saved id that the table does not know is skipped, so the Data of a task in the runtime
        // lists is never null.
        if (!task.Data) continue;
        RuntimeActivityTaskDic.Insert(id, task);
        if (saved.IsShow) RuntimeShowedActivityTaskDic.push_back(task);
    }
    SortShownTasks();
}

void PellixActivityManager::ActivityNewDay() {
    if (!isInited)
        isNewDay = true;
    else if (!StartedToday())
        UpdateTaskProgress(ActivityTaskType::LoginDays, 1);
}

// Clears progress and completion but leaves IsShow alone, so a daily task that was revealed once
// stays in view on later days.
void PellixActivityManager::RefreshDaily(bool isSave) {
    if (!IsTaskActive()) return;
    for (const auto& [id, task] : RuntimeActivityTaskDic) {
        if (task.Data->ActivityType != ActivityType::Daily) continue;
        task.Record().IsComplete = false;
        task.Record().Value = 0;
    }
    Messenger<>::Broadcast("OnActivityTaskUpdate");
    if (isSave) Save();
}

TimeSpan PellixActivityManager::TaskLeftTime() const { return TimeUntilDay(ActiveDays()); }
TimeSpan PellixActivityManager::ShopLeftTime() const { return TimeUntilDay(ActiveAndShopDays()); }

// Walks all tasks of the season, not just the shown ones, so a task may be revealed with progress
// already made. Completed tasks stand still. Nothing is saved here.
void PellixActivityManager::UpdateTaskProgress(ActivityTaskType taskType, int addValue) {
    if (!IsTaskActive() || addValue == 0) return;
    bool hasChanged = false;
    for (const auto& [id, task] : RuntimeActivityTaskDic) {
        if (task.Data->TaskType != taskType || task.Record().IsComplete) continue;
        // Added in 64 bits, as the sum of two ints may not fit in one: 2147483640 + 10 would
        // overflow.
        task.Record().Value = SaturateToInt(int64_t{task.Record().Value} + addValue);
        hasChanged = true;
    }
    if (hasChanged) Messenger<>::Broadcast("OnActivityTaskUpdateProgress");
}

void PellixActivityManager::UpdateUseDiamondTaskProgress(int value) {
    // A change of -50 counts as 50 spent. It is widened before the sign is turned, since the
    // lowest int has no positive counterpart.
    if (value < 0) UpdateTaskProgress(ActivityTaskType::UseDiamond, SaturateToInt(-int64_t{value}));
}

bool PellixActivityManager::HasWaitForGainTask() const {
    return IsTaskActive() && std::ranges::count(RuntimeShowedActivityTaskDic, ActivityTaskState::WaitForGain,
                                                &RuntimeActivityTask::TaskState) > 0;
}

void PellixActivityManager::CompleteTask(int id) {
    const ActivityTask* data = TableManager::TbActivityTask().GetOrDefault(id);
    if (!data) return Log::Error("活动任务读表错误：" + std::to_string(id));
    GetTaskReward(*data);
    SaveRecord().CompleteActivityTask(id);
    const int successor = RevealSuccessor(*data);
    SortShownTasks();
    // One save covers the coins, the completion and the revealed successor, and comes before the
    // listeners hear of the claim.
    Save();
    Messenger<ActivityClaim>::Broadcast("OnActivityTaskComplete", {id, successor});
}

// Shows the first task that names the claimed one as its predecessor and returns its id; -1 if
// there is none or it was shown before. The caller sorts afterwards, as the new task is put at the
// end.
int PellixActivityManager::RevealSuccessor(const ActivityTask& claimed) {
    for (const auto& [id, task] : RuntimeActivityTaskDic) {
        if (task.Data->PreviousId != claimed.Id) continue;
        // A daily task is claimed again on later days.
        if (task.Record().IsShow) break;
        SaveRecord().AddActivityTaskShow(id);
        RuntimeShowedActivityTaskDic.push_back(task);
        return id;
    }
    return -1;
}

void PellixActivityManager::SortShownTasks() { std::ranges::sort(RuntimeShowedActivityTaskDic, std::less{}); }

bool PellixActivityManager::CheckShopItemCost(const ActivityShop& data) {
    switch (data.CostType) {
        case ActivityType::Daily: return SaveRecord().ActivityDailyCoin >= data.CostValue;
        case ActivityType::Challenge: return SaveRecord().ActivityChallengeCoin >= data.CostValue;
    }
    return false;
}

// Only a full office counts: with a cap of 100, cash of 100 refuses the offer, while 99 lets it
// through however large the reward is.
bool PellixActivityManager::WouldBeWasted(const ActivityShop& data) {
    return data.RewardType == ActivityShopRewardType::Cash && CinemaRecord().cash >= CinemaRecord().GetCashCap();
}

bool PellixActivityManager::BuyShopItem(int id) {
    const ActivityShop* data = TableManager::TbActivityShop().GetOrDefault(id);
    if (!data) Log::Error("活动商店读表错误：" + std::to_string(id));
    // Every refusal comes before the first change, so a false result means that nothing was paid
    // or granted.
    if (!data || !CheckShopItemCost(*data) || WouldBeWasted(*data)) return false;
    ShopItemCost(*data);
    GetShopReward(*data);
    SaveRecord().ActivityShopItemPurchase(id);
    Save();
    Messenger<int>::Broadcast("OnActivityShopItemBought", id);
    return true;
}

}  // namespace Pellix
