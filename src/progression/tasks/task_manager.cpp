/*
 * Supplies three normal slots and one video slot from the loaded cinema's task tables, works out
 * how far each task has got, and announces the finished ones. Slot assignments, the next task to
 * hand out and the video timer live in the cinema's save record, while counters and announcement
 * flags live in the device's settings. CheckShowTaskPopUp finds a finished task and passes it
 * through Announce to ShowNews, which opens a banner or holds the news during a lesson. Init has
 * to run first: until then the timer stands still, normal counters do not move and nothing is
 * announced.
 */
#include "progression/tasks/task_manager.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "framework/core/game_settings_prefs.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "progression/tasks/task_pop_dialog.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/current.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "store/analytics/analytics_util.h"
#include "tutorial/novice_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixTaskManager);

namespace {

using enum TaskType;

// Counters and flags belong to the device, and all cinemas share them.
std::string CounterKey(int taskIndex) { return "TaskValue" + std::to_string(taskIndex); }
// The flag belongs to the slot, not to the task in it, so it has to be cleared whenever the slot
// moves on, or the next task would finish unannounced.
std::string TipFlagKey(int slotIndex) { return "ShowTipFlag" + std::to_string(slotIndex); }

int GetStatics(int taskIndex) { return GameSettingsPrefs::GetInt(CounterKey(taskIndex)); }
void SetStatics(int taskIndex, int value) { GameSettingsPrefs::SetInt(CounterKey(taskIndex), value); }
// One counter serves every video task in turn, so GetNextAdTaskIndex has to set it back to 0.
int GetAdStatics() { return GameSettingsPrefs::GetInt("TaskAdValue"); }
void SetAdStatics(int value) { GameSettingsPrefs::SetInt("TaskAdValue", value); }
bool GetShowTipFlag(int slotIndex) { return GameSettingsPrefs::GetBool(TipFlagKey(slotIndex)); }
void SetShowTipFlag(int slotIndex, bool value) { GameSettingsPrefs::SetBool(TipFlagKey(slotIndex), value); }

// Gives null for an index outside the list, kNone included. The task getters build on this: no row
// means no progress, no target and an empty text.
template <class Row>
const Row* RowAt(const RowList<Row>& rows, int index) {
    return index >= 0 && index < Count(rows) ? rows[index] : nullptr;
}

// Counts from now, not from the moment the last timer ran out. With an AdTaskCDHour of 4, a player
// who returns 12 hours late moves on by one video task, not by three.
DateTime NextAdTaskTime() { return DateTime::Now() + TimeSpan::FromHours(Rules().AdTaskCDHour); }

int LevelOf(const DistrictData& district, int facilityId) {
    return SaveRecord().GetDistrictRecordDataByID(district.Id).GetFacilityLevel(facilityId);
}

// The stored level runs ahead while the district is under construction.
int BuiltMainBodyLevel(const DistrictData& district) {
    // The first facility of a district is its main body. A stored level of 1 during the first
    // construction counts as 0, so a BuildMainBody task, whose target is 1, finishes only when the
    // building stands. The lookup with at() throws if the district has no controller.
    const auto controller = PellixDistrictsManager::Current->DistrictControllers.at(district.Id);
    return std::max(LevelOf(district, district.FacilityIds.front()), 0) - (controller->IsBuilding() ? 1 : 0);
}

// Counts facilities at the level or above it. With levels 0, 1 and 3, asking for level 1 gives 2
// and asking for level 3 gives 1.
int CountAtLevel(const DistrictData& district, FacilityType type, int level) {
    return static_cast<int>(std::ranges::count_if(district.GetFacilityIdsByType(type),
                                                  [&](int id) { return LevelOf(district, id) >= level; }));
}

// Adds the stored levels as they are, main body included, with no allowance for construction.
// Levels 3, 0 and 2 give 5.
int SumOfLevels(const DistrictData& district) {
    int sum = 0;
    for (const int id : district.FacilityIds) sum += LevelOf(district, id);
    return sum;
}

// Room numbers are used directly as positions, and position 0 is refused. With four entries, rooms
// 1 to 3 are accepted and any other number has 0 films scheduled.
int ScheduledIn(int roomIndex) {
    const auto& rooms = PellixScreeningRoomsManager::Current->ScreeningRoomInfos;
    return roomIndex >= 1 && roomIndex < Count(rooms) ? rooms[roomIndex].ScheduledMovieCount() : 0;
}

// The listed types depend on the cinema as a whole or on a sum, so any change may finish them. The
// others need both the district and the facility type to match.
bool IsAffectedBy(const TaskData& task, DistrictType district, FacilityType facility) {
    const bool isGeneral = std::ranges::count(
        std::array{RateUpdate, ScheduleMovie, CustomerCount, UpdateFacility, UpdateAllFacility}, task.TaskType);
    return isGeneral || (task.DistrictType == district && task.FacilityType == facility);
}

// The flag stays set until the slot gets another task or, for a normal slot, until Init runs
// again. That keeps later checks from announcing the same finished task once more.
void Announce(int slotIndex, int taskIndex) {
    SetShowTipFlag(slotIndex, true);
    PellixTaskManager::Current->ShowNews(slotIndex, taskIndex);
}

// Tasks that concern no single district or facility may find no row, and then get an empty name.
template <class Row>
std::string NameOf(const Row* row) {
    return row ? Loc::GetText(row->IDTName) : std::string();
}

}  // namespace

void PellixTaskManager::Init() {
    for (int slot = 0; slot < kNormalSlots; ++slot) {
        // Called for its side effect: a slot that never had a task receives one here. In a cinema
        // that has handed out nothing yet, slots 0, 1 and 2 get tasks 0, 1 and 2.
        GetCurTaskIndex(slot);
        // Clearing the flag lets a task that was finished but not claimed be announced again. The
        // loop leaves out the video slot, whose flag is cleared only when its task changes.
        SetShowTipFlag(slot, false);
    }
    // A default time marks a timer that was never started. A stored time is kept, so running Init
    // again does not lengthen the wait.
    if (CinemaRecord().NextAdTaskFreshTime == DateTime()) CinemaRecord().NextAdTaskFreshTime = NextAdTaskTime();
    isInit = true;
}

void PellixTaskManager::OnUpdate() {
    // During a switch the record already stands for the next cinema, which has not started its timer yet.
    if (!isInit || !PellixGameLevelManager::isLevelLoaded) return;
    // The video task moves on when its time is up, whether or not it was finished or claimed.
    if (CinemaRecord().NextAdTaskFreshTime <= DateTime::Now()) GetNextAdTaskIndex();
    // The pair's numbers are passed by value, so they outlive the reset at the top of ShowNews.
    if (heldNews && !PellixNoviceManager::IsGuidePlaying()) ShowNews(heldNews->first, heldNews->second);
}

void PellixTaskManager::ShowNews(int slotIndex, int taskIndex) {
    // Cleared before anything else, as OnUpdate would otherwise show the same news again on the
    // next frame.
    heldNews.reset();
    if (PellixNoviceManager::IsGuidePlaying()) {
        heldNews = {slotIndex, taskIndex};
        return;
    }
    if (const auto dialog = PellixUIManager::Open<PellixTaskPopDialog>(UIConfig::Instance()->TaskPopDialog))
        dialog->Init(slotIndex, taskIndex);
}

// The reverse of ShowNews, which overwrites: here an entry already waiting is kept and the
// returned one is dropped.
void PellixTaskManager::HoldBack(int slotIndex, int taskIndex) {
    if (!heldNews) heldNews = {slotIndex, taskIndex};
}

// All three slots draw from this one position in the save, so no two of them get the same task.
// With 10 tasks and next at 9, it returns 9 and stores 10, and the following call returns kNone
// without moving the position.
int PellixTaskManager::HandOutTask() {
    int& next = CinemaRecord().MaxNormalTaskIndex;
    if (next >= NormalTaskMaxCount()) return kNone;
    AnalyticsUtil::OnTaskReward("unlock", std::to_string(next), "");
    return next++;
}

int PellixTaskManager::GetCurTaskIndex(int slotIndex) {
    GameLevelRecordData& record = CinemaRecord();
    if (slotIndex == kAdSlot) return record.AdTaskIndex;
    // The test is for the entry, not for its value: a slot that was given kNone keeps it here and
    // does not ask again.
    if (!record.CurTaskIndex.contains(slotIndex)) record.CurTaskIndex[slotIndex] = HandOutTask();
    return record.CurTaskIndex[slotIndex];
}

// Braced values are evaluated from left to right, so slot 0 draws first when several slots are
// still without a task.
std::array<int, PellixTaskManager::kNormalSlots> PellixTaskManager::SlotTasks() {
    return {GetCurTaskIndex(0), GetCurTaskIndex(1), GetCurTaskIndex(2)};
}

// Replaces the slot's task without checking whether the old one was finished, so the caller has to
// have settled the claim.
int PellixTaskManager::GetNextNormalTaskIndex(int slotIndex) {
    SetShowTipFlag(slotIndex, false);
    return CinemaRecord().CurTaskIndex[slotIndex] = HandOutTask();
}

int PellixTaskManager::GetNextAdTaskIndex() {
    GameLevelRecordData& record = CinemaRecord();
    // Stops at the last row, so the final video task repeats: with 5 rows, index 4 stays 4. An
    // empty list gives -1, which has no row.
    record.AdTaskIndex = std::min(record.AdTaskIndex + 1, AdTaskMaxCount() - 1);
    // The time, claim mark, counter and flag all describe the current video task and have to
    // change together with the index. A leftover counter, for instance, would give the new task a
    // head start.
    record.NextAdTaskFreshTime = NextAdTaskTime();
    record.IsCurAdTaskClaimed = false;
    SetAdStatics(0);
    SetShowTipFlag(kAdSlot, false);
    return record.AdTaskIndex;
}

int PellixTaskManager::NormalTaskMaxCount() const { return Count(CinemaRow().TaskList()); }
int PellixTaskManager::AdTaskMaxCount() const { return Count(CinemaRow().AdTaskList()); }

const TaskData* PellixTaskManager::GetNormalTaskData(int taskIndex) const {
    return RowAt(CinemaRow().TaskList(), taskIndex);
}

const AdTaskData* PellixTaskManager::GetAdTaskData(int taskIndex) const {
    return RowAt(CinemaRow().AdTaskList(), taskIndex);
}

// Returns progress in the same unit as GetMaxNormalTaskValue: a level, a rating or a count,
// depending on the type. A change to one switch needs a matching look at the other.
int PellixTaskManager::GetCurNormalTaskValue(int taskIndex) const {
    const TaskData* task = GetNormalTaskData(taskIndex);
    if (!task) return 0;
    // May be null, as some types concern no district. The cases that need one then report 0.
    const DistrictData* district = CinemaRow().GetDataByType(task->DistrictType);
    switch (task->TaskType) {
        case BuildMainBody:
        case UpdateMainBody: return district ? BuiltMainBodyLevel(*district) : 0;
        case BuildMultiFacility: return district ? CountAtLevel(*district, task->FacilityType, 1) : 0;
        // The level decides which facilities count, and the target is how many are needed. With
        // TargetLevel 5 and TargetCount 3, levels 5, 6 and 4 give a progress of 2 out of 3.
        case UpdateMultiFacility: return district ? CountAtLevel(*district, task->FacilityType, task->TargetLevel) : 0;
        case UpdateFacility: return district ? SumOfLevels(*district) : 0;
        // Cut, not rounded, so a rating of 4.9 shows as 4 and does not yet finish a task that asks
        // for 5.
        case RateUpdate: return TruncToInt(CinemaTotal(FacilityDataType::Rating));
        case UpdateAllFacility:
            return TruncToInt(TableManager::TbLevels().GetTotalDataValueCurLevel(FacilityDataType::Rating));
        case ScheduleMovie: return ScheduledIn(task->ScreeningRoomIndex);
        // The only type here whose progress is read from a stored counter. The rest is measured
        // afresh on each call.
        case CustomerCount: return GetStatics(taskIndex);
        case AdTask: break;
    }
    return 0;
}

int PellixTaskManager::GetMaxNormalTaskValue(int taskIndex) const {
    const TaskData* task = GetNormalTaskData(taskIndex);
    if (!task) return 0;
    switch (task->TaskType) {
        case BuildMainBody: return 1;
        case UpdateMainBody:
        case RateUpdate: return task->TargetLevel;
        case AdTask: return 0;
        default: return task->TargetCount;
    }
}

int PellixTaskManager::GetCurAdTaskValue() const { return GetAdStatics(); }

int PellixTaskManager::GetMaxAdTaskValue(int taskIndex) const {
    const AdTaskData* task = GetAdTaskData(taskIndex);
    return task ? task->TargetCount : 0;
}

bool PellixTaskManager::IsNormalTaskFinished(int taskIndex) const {
    // The row has to be checked first: for an empty slot both value and target are 0, and 0 >= 0
    // would count as finished.
    return GetNormalTaskData(taskIndex) && GetCurNormalTaskValue(taskIndex) >= GetMaxNormalTaskValue(taskIndex);
}

// Stays true after the reward is claimed, until the next video task begins. A caller that counts
// open rewards has to look at IsCurAdTaskClaimed as well.
bool PellixTaskManager::IsAdTaskFinished() const {
    const AdTaskData* task = GetAdTaskData(CinemaRecord().AdTaskIndex);
    return task && GetAdStatics() >= task->TargetCount;
}

bool PellixTaskManager::CanJumpTo(int taskIndex) const {
    const TaskData* task = GetNormalTaskData(taskIndex);
    return task && task->TaskType != RateUpdate && task->TaskType != CustomerCount && task->TaskType != AdTask;
}

std::string PellixTaskManager::GetNormalTaskDesc(int taskIndex) const {
    const TaskData* task = GetNormalTaskData(taskIndex);
    return task ? TaskDesc(*task, CinemaRow()) : std::string();
}

// Works from its arguments and never asks for the loaded cinema's row, so the names come from the
// cinema that is passed in. Both names are looked up before the type is known, and cases that have
// no use for them ignore them.
std::string PellixTaskManager::TaskDesc(const TaskData& task, const LevelData& cinema) {
    const std::string district = NameOf(cinema.GetDataByType(task.DistrictType));
    const std::string facility = NameOf(cinema.GetDataByType(task.FacilityType));
    const std::string level = PellixUIManager::GetCNLangugeNum(task.TargetLevel);
    const std::string count = PellixUIManager::GetCNLangugeNum(task.TargetCount);
    switch (task.TaskType) {
        case BuildMainBody: return Loc::GetModelText("Task_Txt_Build1", district);
        case UpdateMainBody: return Loc::GetModelText("Task_Txt_Upgrade1", district, level);
        case RateUpdate: return Loc::GetModelText("Task_Txt_Level", level);
        case ScheduleMovie: return Loc::GetModelText("Task_Txt_Film", task.ScreeningRoomIndex, count);
        case CustomerCount: return Loc::GetModelText("Task_Txt_Guest", count);
        case BuildMultiFacility: return Loc::GetModelText("Task_Txt_Build2", district, count, facility);
        case UpdateMultiFacility: return Loc::GetModelText("Task_Txt_Upgrade2", district, count, facility, level);
        case UpdateFacility: return Loc::GetModelText("Task_Txt_UpgradeFacility", district, count);
        case UpdateAllFacility: return Loc::GetModelText("Task_Txt_UpgradeAllFacility", count);
        case AdTask: break;
    }
    return {};
}

std::string PellixTaskManager::GetAdTaskDesc(int taskIndex) const {
    const AdTaskData* task = GetAdTaskData(taskIndex);
    return task ? AdTaskDesc(*task) : std::string();
}

std::string PellixTaskManager::AdTaskDesc(const AdTaskData& task) {
    return Loc::GetModelText("Task_Txt_AD", PellixUIManager::GetCNLangugeNum(task.TargetCount));
}

std::string PellixTaskManager::GetAdTaskCountDown() const {
    const TimeSpan left = CinemaRecord().NextAdTaskFreshTime - DateTime::Now();
    // Drops the fraction of a second, so 90.7 seconds left is shown as 90.
    return PellixUIManager::GetCDStringRemoveZero(TruncToInt(left.TotalSeconds()));
}

// Adds to a counter only while it is below its target, though one large step may pass it: 4 of 5
// plus 3 gives 7. The video counter also works before Init, but the announcement check still waits
// for it.
void PellixTaskManager::AddStatics(int add, TaskType type) {
    bool hasCounted = false;
    if (type == AdTask) {
        hasCounted = GetAdStatics() < GetMaxAdTaskValue(GetCurTaskIndex(kAdSlot));
        if (hasCounted) SetAdStatics(GetAdStatics() + add);
    } else if (isInit) {
        std::array indices = SlotTasks();
        // Puts the earliest task first, since most types are credited to one task only: slots
        // holding 7, 3 and 5 are tried as 3, 5, 7. An empty slot's -1 sorts to the front and is
        // skipped for want of a row.
        std::ranges::sort(indices);
        for (const int index : indices) {
            const TaskData* task = GetNormalTaskData(index);
            if (!task || task->TaskType != type || GetStatics(index) >= task->TargetCount) continue;
            SetStatics(index, GetStatics(index) + add);
            hasCounted = true;
            // A customer counts towards every open customer task. For any other type the first
            // task that still has room takes the whole amount.
            if (type != CustomerCount) break;
        }
    }
    // None for both arguments limits the check of normal tasks to the general types, unless a
    // task's own row names None for both. The video task is looked at in any case.
    if (hasCounted && add >= 1) CheckShowTaskPopUp(DistrictType::None, FacilityType::None);
}

void PellixTaskManager::CheckShowTaskPopUp(DistrictType district, FacilityType facility) {
    // Constructions that ended while the player was away complete during loading, before progress can be measured.
    if (!isInit) return;
    for (int slot = 0; slot < kNormalSlots; ++slot) {
        const int index = GetCurTaskIndex(slot);
        const TaskData* task = GetNormalTaskData(index);
        // The flag and the match are tested before progress, so only tasks that could bring fresh
        // news are measured.
        if (!task || GetShowTipFlag(slot) || !IsAffectedBy(*task, district, facility)) continue;
        if (!IsNormalTaskFinished(index)) continue;
        AnalyticsUtil::OnTaskReward("completed", std::to_string(index), "");
        // Several tasks may finish in one call. During a lesson only the last news is kept: if
        // slots 0 and 2 finish together, slot 2 is shown afterwards, while slot 0's flag is set
        // all the same.
        Announce(slot, index);
    }
    if (!GetShowTipFlag(kAdSlot) && IsAdTaskFinished()) Announce(kAdSlot, GetCurTaskIndex(kAdSlot));
}

// Returns a number, not just a yes or no: two finished normal tasks and an unclaimed video task
// give 3. A claimed normal task needs no mark of its own, as its slot moves on.
int PellixTaskManager::HasCompletedTask() {
    if (!isInit) return 0;
    const auto finished = std::ranges::count_if(SlotTasks(), [this](int index) { return IsNormalTaskFinished(index); });
    return static_cast<int>(finished) + (IsAdTaskFinished() && !CinemaRecord().IsCurAdTaskClaimed ? 1 : 0);
}

int PellixTaskManager::GetCurCompleteTaskSloat() {
    // Tests isInit in the loop condition, so before Init the loop does not start and the answer is
    // kNone. Otherwise the lowest finished slot wins.
    for (int slot = 0; isInit && slot < kNormalSlots; ++slot)
        if (IsNormalTaskFinished(GetCurTaskIndex(slot))) return slot;
    return kNone;
}

// Turns the slot into a task index. The two numberings both start at 0 and are easily confused.
int PellixTaskManager::GetCurCompleteTaskIndex() {
    const int slot = GetCurCompleteTaskSloat();
    return slot == kNone ? kNone : GetCurTaskIndex(slot);
}

int PellixTaskManager::GetCurLatestTaskIndex() {
    int latest = kNone;
    for (const int index : SlotTasks()) {
        const TaskData* task = GetNormalTaskData(index);
        // Compares Ids, not positions. latest is only ever set to an index that has a row, so the
        // second lookup cannot give null.
        if (task && (latest == kNone || task->Id < GetNormalTaskData(latest)->Id)) latest = index;
    }
    return latest;
}

int PellixTaskManager::GetCurLatestTaskId() {
    // With no open task the index is kNone, which has no row, and the Id comes out as kNone too.
    const TaskData* task = GetNormalTaskData(GetCurLatestTaskIndex());
    return task ? task->Id : kNone;
}

// True only when each slot has asked for a task and found the list used up. The video task plays
// no part.
bool PellixTaskManager::IsAllNormalTaskDone() { return std::ranges::count(SlotTasks(), kNone) == kNormalSlots; }

}  // namespace Pellix
