/*
 * Moves the saved movie tasks through their states: Unlocked, Progressing, Completed, Cooldown,
 * and back to Unlocked with a new kind. The player's steps arrive as calls with an index, while
 * OnUpdate takes the two timed steps when a progress or cooldown clock reaches zero. The task
 * objects live in the save record and are shared with the views, so most changes are made in
 * place. The kind that follows a finished task is drawn when the rewards are paid, waits in
 * nextId, and takes effect when the cooldown ends.
 */
#include "ui/management/tasks/movie_task_manager.h"

#include "engine/scene/registry.h"
#include "framework/core/messenger.h"
#include "framework/utilities/random_util.h"
#include "progression/activity/activity_manager.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/rewards/reward_manager.h"
#include "store/analytics/analytics_util.h"
#include "tutorial/novice_manager.h"
#include "ui/main/fly/fly_item_manager.h"
#include "ui/main/tips/tips_pop_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieTaskManager);

namespace {

using enum MovieTaskState;
using TaskPtr = std::shared_ptr<MovieTaskRecordData>;

constexpr int kTutorialKind = 4;
constexpr char kRewardSource[] = "movietask";

void Save() { PellixRecordManager::Instance()->Save(); }
// Stands in wherever a kind is missing from the table. The table must hold at least one row,
// because front() on an empty list is undefined.
int FirstKind() { return TableManager::TbMovieTask().DataList().front().Id; }
bool IsKnownKind(int id) { return TableManager::TbMovieTask().GetOrDefault(id) != nullptr; }
TaskPtr TaskAt(int index) { return SaveRecord().GetMovieTaskRecordDataByIndex(index); }

// Gives null both for a missing task and for one in another state, so the callers need a single
// test to turn down a step that comes too early or twice.
TaskPtr TaskAt(int index, MovieTaskState state) {
    const TaskPtr task = TaskAt(index);
    return task && task->movieTaskState == state ? task : nullptr;
}

// Works on the existing object, so views that hold the same pointer see the new kind. The id has
// to be set before ResetSlotInfos, which rolls the slots for the task's current kind. Saving is
// left to the caller.
void Offer(MovieTaskRecordData& task, int kind) {
    task.id = kind;
    task.movieTaskState = Unlocked;
    task.ResetSlotInfos();
    AnalyticsUtil::OnMovieTask(kind, "unlock");
}

TaskPtr NewTask(int kind, int index) {
    const auto task = std::make_shared<MovieTaskRecordData>(kind, index);
    Offer(*task, kind);
    return task;
}

// The lambda copies the counter's name, because it runs when the particles have landed. By then
// the string made for this call is gone.
void FlyToCounter(FlyItemType particles, const std::string& counter) {
    PellixFlyItemManager::Instance()->FlyFullScreenParticleToMainInfoBar(
        particles,
        Callback<>::Unowned([counter] { Messenger<std::string>::Broadcast("OnParticleItemsFlyDone", counter); }));
}

void Grant(Vec2 reward) {
    const auto type = static_cast<CommonRewardType>(RoundToInt(reward.x));
    const int value = PellixRewardManager::Instance()->ApplyReward(type, RoundToInt(reward.y)).resultValue;
    switch (type) {
        case CommonRewardType::Cash:
            AnalyticsUtil::EasCashGet(value, kRewardSource);
            return FlyToCounter(FlyItemType::ParticleCash, "Cash");
        case CommonRewardType::Diamond:
            AnalyticsUtil::EasDiamondGet(value, kRewardSource);
            return FlyToCounter(FlyItemType::ParticleDiamond, "Diamond");
        // Gold coins are reported like cash and diamonds but have no particle flight, so they go
        // on to the icon text that the remaining types use.
        case CommonRewardType::GoldCoin: AnalyticsUtil::EasGoldCoinGet(value, kRewardSource); [[fallthrough]];
        default:
            PellixTipsPopManager::Instance()->PopIconText(PellixRewardManager::Instance()->GetRewardIcon(type, 0),
                                                          "+" + std::to_string(value));
    }
}

}  // namespace

void PellixMovieTaskManager::Init() {
    RecordData& record = SaveRecord();
    // A list whose length differs from the configured one is rebuilt whole: with three saved tasks
    // and four configured ids, all three saved tasks are dropped along with their progress.
    if (record.versionMovieTask == 0 || record.movieTaskRecordDatas.size() != Rules().MovieTaskInitIds.size()) {
        record.versionMovieTask = 1;
        ResetMovieTaskRecordDatas();
    }
    // Needed after a reset too, since a configured starting id may be unknown to the table.
    CheckMovieTaskRecordDataValid(false);
}

void PellixMovieTaskManager::ResetMovieTaskRecordDatas() {
    auto& tasks = SaveRecord().movieTaskRecordDatas;
    tasks.clear();
    // Count(tasks) is read before the new entry is added, so the tasks get the indices 0, 1, 2 and
    // so on.
    for (const int kind : Rules().MovieTaskInitIds) tasks.push_back(NewTask(kind, Count(tasks)));
}

// A tutorial task or a missing one becomes a new object, so callers should read the list again
// afterwards. With isInGuide set, each call starts the first task afresh. The number of entries
// does not change.
void PellixMovieTaskManager::CheckMovieTaskRecordDataValid(bool isInGuide) {
    auto& tasks = SaveRecord().movieTaskRecordDatas;
    for (int i = 0; i < Count(tasks); ++i) {
        if (i == 0 && isInGuide) {
            tasks[i] = std::make_shared<MovieTaskRecordData>(kTutorialKind, i);
            tasks[i]->ResetGuideSlotInfo();
        } else if (!tasks[i]) {
            tasks[i] = NewTask(FirstKind(), i);
        } else if (!IsKnownKind(tasks[i]->id)) {
            // Rewriting the object in place keeps pointers to it valid. TaskCooldownOver depends
            // on this, as it goes on using its pointer after the check.
            Offer(*tasks[i], FirstKind());
        }
    }
}

void PellixMovieTaskManager::OnUpdate() {
    if (!PellixRecordManager::Data()) return;
    // The steps called from this loop may replace entries but must not add or remove any, or the
    // iteration would break. A task that completes here is in state Completed, so the cooldown
    // test below it fails in the same pass.
    for (const TaskPtr& task : SaveRecord().movieTaskRecordDatas) {
        if (!task || !IsKnownKind(task->id)) continue;
        if (task->movieTaskState == Progressing && task->GetTaskProgressCd() <= 0) SetTaskComplete(task->sortIndex);
        if (task->movieTaskState == Cooldown && task->GetCooldownCd() <= 0) TaskCooldownOver(task->sortIndex);
    }
}

void PellixMovieTaskManager::UnlockTask(int index) {
    const TaskPtr task = TaskAt(index, Locked);
    if (!task) return;
    task->movieTaskState = Unlocked;
    Save();
}

// Whether the slots are filled is not checked here. The caller has to make sure of it, as the
// selection page does with CheckReady.
void PellixMovieTaskManager::SetTaskProgressing(int index) {
    const TaskPtr task = TaskAt(index, Unlocked);
    if (!task) return;
    task->movieTaskState = Progressing;
    task->ResetTaskProgressStartTime();
    Save();
}

void PellixMovieTaskManager::SetTaskComplete(int index) {
    // During the tutorial a task may be completed from any state, without waiting for its clock.
    const TaskPtr task = PellixNoviceManager::IsGuidePlaying() ? TaskAt(index) : TaskAt(index, Progressing);
    if (!task) return;
    task->movieTaskState = Completed;
    AnalyticsUtil::OnMovieTask(task->id, "completed");
}

// The state test keeps a second call from paying twice, since the first one leaves the task in
// Cooldown. The id stays that of the finished kind until the cooldown is over.
void PellixMovieTaskManager::GetTaskRewards(int index) {
    const TaskPtr task = TaskAt(index, Completed);
    if (!task) return;
    AnalyticsUtil::OnMovieTask(task->id, "rewarded");
    for (const Vec2& reward : task->GetReward()) Grant(reward);
    // Passing 0 rather than the task's own id leaves the finished kind in the draw, so it can come
    // up again at once.
    task->nextId = GetRandomMovieTask(0);
    task->movieTaskState = Cooldown;
    task->ResetCooldownStartTime();
    // The next task keeps these slots, although they are rolled for the kind that has just finished.
    task->ResetSlotInfos();
    PellixActivityManager::Instance()->UpdateTaskProgress(ActivityTaskType::MovieInvite, 1);
    Save();
}

void PellixMovieTaskManager::TaskCooldownOver(int index) {
    const TaskPtr task = TaskAt(index, Cooldown);
    if (!task) return;
    // Takes the kind drawn at reward time and leaves 0 behind. The check has to come after this
    // line, because it is the new id that may be unknown to the table.
    task->id = std::exchange(task->nextId, 0);
    CheckMovieTaskRecordDataValid(false);
    task->movieTaskState = Unlocked;
    AnalyticsUtil::OnMovieTask(task->id, "unlock");
}

// Works in any state: a task in Cooldown that already has a next kind loses it and is offered anew
// without waiting. The check comes first so that an empty entry is filled before it is looked up.
// How many refreshes are left is not tested here.
void PellixMovieTaskManager::CancelAndRefreshTask(int index, bool isAd, int excludedId) {
    CheckMovieTaskRecordDataValid(false);
    const TaskPtr task = TaskAt(index);
    if (!task) return;
    task->nextId = 0;
    Offer(*task, GetRandomMovieTask(excludedId));
    if (!isAd) SaveRecord().AddMovieTaskRefreshCount();
    Save();
}

void PellixMovieTaskManager::QuickSelect(int index) {
    const TaskPtr task = TaskAt(index, Unlocked);
    if (!task) return;
    task->RemoveHighLevelMovie();
    for (MovieTaskSlotInfo& slot : task->slotInfos) {
        if (slot.isFixed || slot.movieId != 0) continue;
        // The chosen ids are read again for each slot, so no movie is placed twice. If movie 12
        // fits two empty slots, the first takes it and the second gets the next one that fits. The
        // pick is the first in the unlocked list, not the best, and a slot that nothing fits stays
        // empty.
        const std::vector<int> fitting =
            GetMovieTaskSelectableListByQuality(slot.movieQualityType, slot.movieLevel, task->GetAllSelectedMovieIds());
        if (!fitting.empty()) slot.movieId = fitting.front();
    }
}

void PellixMovieTaskManager::SelectMovieTaskSlotMovie(int index, int slotIndex, int movieId) {
    const TaskPtr task = TaskAt(index);
    if (!task) return;
    task->SelectSlotMovie(slotIndex, movieId);
    Save();
}

std::vector<int> PellixMovieTaskManager::GetMovieTaskSelectableListByQuality(MovieQualityType movieQualityType,
                                                                             int level,
                                                                             std::span<const int> excludeIds) const {
    // A copy, so the filtering leaves the manager's own list alone and keeps its order. For
    // quality id 3 and level 2, a movie of quality 4 and level 2 stays, while one of quality 4 and
    // level 1 is removed.
    std::vector<int> fitting = PellixMoviesManager::Instance()->UnlockedMovieIds;
    std::erase_if(fitting, [&](int id) {
        return std::ranges::count(excludeIds, id) > 0 ||
               TableManager::TbMovies().GetById(id).QualityId < ToInt(movieQualityType) ||
               PellixMoviesManager::GetMovieRecordData(id)->Level < level;
    });
    return fitting;
}

// Leaving the excluded kind out of the draw has the odds of drawing again, and ends whatever the table holds.
int PellixMovieTaskManager::GetRandomMovieTask(int excludedId) const {
    std::vector<std::pair<int, int>> weights;
    for (const MovieTaskData& kind : TableManager::TbMovieTask().DataList())
        if (kind.Id != excludedId) weights.emplace_back(kind.Id, kind.Weight);
    // With kinds 1, 2 and 3 weighted 50, 30 and 20 and kind 2 excluded, the draw sees just 50 and
    // 20. An answer that names no known kind falls back on the first one, even if that is the
    // excluded kind.
    const int drawn = RandomUtil::RandomRate(weights);
    return IsKnownKind(drawn) ? drawn : FirstKind();
}

}  // namespace Pellix
