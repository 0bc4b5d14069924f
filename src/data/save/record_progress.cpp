/*
 * Moves the record's day-to-day progress along: sign-ins, online-time rewards, income statistics,
 * activity purchases and tasks, and analytics counters. The online-time methods share one list of
 * states that runs parallel to the reward table, and a reward turns ready when a query looks at
 * it, not as time passes. Parts that a save may hold as null are either made on first use or read
 * as empty.
 */
#include "data/config/table_manager.h"
#include "data/save/record_data.h"
#include "data/save/record_helpers.h"
#include "framework/core/time_manager.h"
#include "simulation/districts/districts_manager.h"

namespace PellixQuenby {

using namespace RecordHelpers;

namespace {

constexpr double kSecondsPerDay = 86400;

const std::vector<OnlineTimeData>& OnlineRewards() { return TableManager::TbOnlineTime().DataList(); }

// Null for a missing map as for a missing id, so callers need one test and no map is made.
template <class Value>
Value* FindIn(std::optional<OrderedMap<int, Value>>& map, int id) {
    return map ? map->Find(id) : nullptr;
}

}  // namespace

void RecordData::SignIn() {
    // The flag alone keeps a second call from counting the day twice; the date is not compared.
    if (isSignInToday) return;
    lastSignInDate = TimeManager::GetDateStr();
    isSignInToday = true;
    AddTo(signInDaysTotal, 1);
}

void RecordData::ResetOnlineTimeRewardStates() {
    onlineTimeRewardStates.assign(OnlineRewards().size(), kRewardWaiting);
}

std::vector<int>& RecordData::OnlineTimeStates() {
    // States match the table's rows by index, so a table with more or fewer rows than the save
    // makes them all start over.
    if (onlineTimeRewardStates.size() != OnlineRewards().size()) ResetOnlineTimeRewardStates();
    return onlineTimeRewardStates;
}

int RecordData::AdvanceOnlineTimeReward(int index) {
    int& state = OnlineTimeStates()[index];
    // Only a waiting reward moves; other states stay as they are. Time is in minutes and
    // onlineTime in seconds, so a Time of 5 is reached at 300.
    if (state == kRewardWaiting && onlineTime >= OnlineRewards()[index].Time * 60.0) state = kRewardReady;
    return state;
}

bool RecordData::HasOnlineTimeRewardReady() {
    for (int i = 0; i < Count(OnlineRewards()); ++i)
        if (AdvanceOnlineTimeReward(i) == kRewardReady) return true;
    return false;
}

// Rewards that are due turn ready on the way, so this is the first whose time is still to come, or
// -1 when none is waiting.
int RecordData::NextOnlineTimeRewardUnready() {
    for (int i = 0; i < Count(OnlineRewards()); ++i)
        if (AdvanceOnlineTimeReward(i) == kRewardWaiting) return i;
    return -1;
}

// Time and states go back together: with the old time kept, the next query would turn the rewards
// ready again.
void RecordData::ResetOnlineTime() {
    onlineTime = 0;
    ResetOnlineTimeRewardStates();
}

// One above the number of entries: an empty list gives level 1, three entries give 4.
int RecordData::GetStatisticsLevel() { return Count(Ensure(statisticsList)) + 1; }

bool RecordData::CheckShowStatisticsReward() {
    const DailyIncomeData* next = TableManager::TbDailyIncome().GetOrDefault(GetStatisticsLevel());
    // No row for the level means no reward. The fraction is dropped first, so an income of 99.9
    // does not reach a Goal of 100.
    return next && TruncToInt(Pellix::PellixDistrictsManager::Current->GetTotalProfitPerDay()) >= next->Goal;
}

void RecordData::SetStatisticsLevel(const std::shared_ptr<StatisticsRecordData>& data) {
    // Pointers are compared, not contents: the same object is listed once, while an equal copy
    // would raise the level.
    if (std::ranges::count(Ensure(statisticsList), data) == 0) statisticsList->push_back(data);
}

std::shared_ptr<StatisticsRecordData> RecordData::GetCurrentStatisticsRecordData(bool isFirstDay) const {
    if (!isFirstDay) return lastDaySaveInfo ? lastDaySaveInfo : lastSaveInfo;
    // The last entry but one: of three, the second. Fewer than two give null.
    return statisticsList && statisticsList->size() >= 2 ? statisticsList->end()[-2] : nullptr;
}

bool RecordData::IsFirstDay() const {
    // A span of 86400 seconds from the login, not a calendar day.
    return !IsUnset(firstLoginDate) && SecondsSince(firstLoginDate) <= kSecondsPerDay;
}
bool RecordData::IsIn3Day() const {
    return !IsUnset(firstLoginDate) && SecondsSince(firstLoginDate) <= 3 * kSecondsPerDay;
}
double RecordData::GetSecondsFromFirstLogin() const {
    return IsUnset(firstLoginDate) ? 0 : SecondsSince(firstLoginDate);
}

int RecordData::GetActivityShopBuyTimes(int id) const {
    return ActivityShopBuyTimesDic && ActivityShopBuyTimesDic->contains(id) ? ActivityShopBuyTimesDic->at(id) : 0;
}

void RecordData::ActivityShopItemPurchase(int id) { AddTo(Ensure(ActivityShopBuyTimesDic)[id], 1); }

void RecordData::CompleteActivityTask(int id) {
    if (ActivityTaskRecordData* task = FindIn(ActivityTaskRecordDataDic, id)) task->IsComplete = true;
}

void RecordData::AddActivityTaskShow(int id) {
    if (ActivityTaskRecordData* task = FindIn(ActivityTaskRecordDataDic, id)) task->IsShow = true;
}

void RecordData::AddAnalyticsData(const std::string& id, int num) { AddTo(analytics[id], num); }
void RecordData::SetMaxAnalyticsData(const std::string& id, int num) { analytics[id] = std::max(analytics[id], num); }

// With 5 stored and a num of 3, mode 0 leaves 3, mode 1 leaves 8 and mode 2 leaves 5. Another mode
// changes nothing.
void RecordData::SetAnalytics(int mode, const std::string& id, int num) {
    switch (mode) {
        case 0: return SetAnalyticsData(id, num);
        case 1: return AddAnalyticsData(id, num);
        case 2: return SetMaxAnalyticsData(id, num);
    }
}

}  // namespace PellixQuenby
