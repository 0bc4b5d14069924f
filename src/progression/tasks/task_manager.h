#pragma once

#include <optional>

#include "data/config/enums.h"
#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Cfg::IdleGame {
struct AdTaskData;
struct LevelData;
struct TaskData;
}  // namespace Cfg::IdleGame

namespace Pellix {

// Hands the loaded cinema's tasks out to three slots in order, measures their progress, and cycles the video task.
// A task index is a position in the cinema's list; one outside it has no row, no progress and no text.
class PellixTaskManager : public Component {
public:
    static constexpr int kNormalSlots = 3, kAdSlot = 3, kNone = -1;
    static inline Ref<PellixTaskManager> Current;

    void Init();

    // Gives the slot a task first, if it never had one. kNone once the list is used up.
    int GetCurTaskIndex(int slotIndex);
    // Moves a slot on after a claim.
    int GetNextNormalTaskIndex(int slotIndex);
    int GetNextAdTaskIndex();

    int NormalTaskMaxCount() const;
    int AdTaskMaxCount() const;
    const TaskData* GetNormalTaskData(int taskIndex) const;
    const AdTaskData* GetAdTaskData(int taskIndex) const;
    int GetCurNormalTaskValue(int taskIndex) const;
    int GetMaxNormalTaskValue(int taskIndex) const;
    int GetCurAdTaskValue() const;
    int GetMaxAdTaskValue(int taskIndex) const;
    bool IsNormalTaskFinished(int taskIndex) const;
    bool IsAdTaskFinished() const;
    bool CanJumpTo(int taskIndex) const;
    std::string GetNormalTaskDesc(int taskIndex) const;
    std::string GetAdTaskDesc(int taskIndex) const;
    // A task's text as that cinema words it, whichever cinema is loaded.
    static std::string TaskDesc(const TaskData& task, const LevelData& cinema);
    static std::string AdTaskDesc(const AdTaskData& task);
    std::string GetAdTaskCountDown() const;

    // Progress that cannot be read off the cinema: customers served and videos watched.
    void AddStatics(int add, TaskType type);
    // Announces the tasks that a change to that facility, or to the cinema as a whole, has finished.
    void CheckShowTaskPopUp(DistrictType district, FacilityType facility);
    // Opens a finished task's banner, unless a lesson plays: then the news waits, with no page open, until it is over,
    // and later news replaces it.
    void ShowNews(int slotIndex, int taskIndex);
    // News sent back by a banner that was open when a lesson began; later news, already waiting, comes first.
    void HoldBack(int slotIndex, int taskIndex);

    // How many rewards are waiting.
    int HasCompletedTask();
    int GetCurCompleteTaskSloat();
    int GetCurCompleteTaskIndex();
    // The open task that comes first in the table.
    int GetCurLatestTaskIndex();
    int GetCurLatestTaskId();
    bool IsAllNormalTaskDone();

private:
    void OnCreate() override { Current = this; }
    void OnUpdate() override;
    int HandOutTask();
    std::array<int, kNormalSlots> SlotTasks();

    bool isInit = false;
    // The slot and task of the news that waits.
    std::optional<std::pair<int, int>> heldNews;
};

}  // namespace Pellix
