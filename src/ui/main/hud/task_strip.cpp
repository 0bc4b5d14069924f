/*
 * Shows one task and binds its button to what can be done with it. Refresh decides between three
 * cases, all tasks done, one ready to claim, or one still open, and the Show methods fill in the
 * text and set the tap handler. The handlers keep the indices from that refresh, so a tap acts on
 * the task that was drawn. Nothing here polls: the strip changes when Refresh is called.
 */
#include "ui/main/hud/task_strip.h"

#include "data/config/progression_rows.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "progression/tasks/task_actions.h"
#include "progression/tasks/task_manager.h"
#include "ui/main/hud/main_page.h"

namespace Pellix {

REGISTER_COMPONENT(TaskStrip);

void TaskStrip::Refresh() {
    PellixTaskManager& tasks = *PellixTaskManager::Current;
    // Despite its name the call yields a number, which is used both to show the dot and as the
    // count on it.
    const int waiting = tasks.HasCompletedTask();
    taskDotTip->SetActive(waiting > 0);
    taskDotTipCount->SetText(waiting);

    const int slot = tasks.GetCurCompleteTaskSloat();
    const bool canClaim = slot != PellixTaskManager::kNone, isAllDone = tasks.IsAllNormalTaskDone();
    taskGoto->SetActive(!canClaim);
    taskGet->SetActive(canClaim);
    task_BG->SetActive(canClaim);
    progress->SetActive(!isAllDone);
    taskGotoText->SetColor(canClaim ? color_lock : color_unlock);
    // This case comes first, so the closing text wins over whatever the slots hold.
    if (isAllDone)
        taskGotoText->SetText(Loc::GetText("Task_Txt_TaskComplete"));
    else if (canClaim)
        ShowFinishedTask(slot);
    else
        ShowOpenTask(tasks.GetCurLatestTaskIndex());
}

void TaskStrip::ShowTask(int taskIndex) {
    const PellixTaskManager& tasks = *PellixTaskManager::Current;
    const int current = tasks.GetCurNormalTaskValue(taskIndex), target = tasks.GetMaxNormalTaskValue(taskIndex);
    taskGotoText->SetText(tasks.GetNormalTaskDesc(taskIndex));
    // What was built before the task came up counts, but the strip never claims more than the task asks.
    progressText->SetText(Format("{0}/{1}", std::min(current, target), target));
    // The lower bound of 1 keeps a target of 0 from dividing by zero. The fill uses the uncapped
    // value: 3 of 12 gives 0.25.
    progressFill->SetFillAmount(static_cast<float>(current) / std::max(target, 1));
}

void TaskStrip::ShowOpenTask(int taskIndex) {
    // Without an open task there is no index to look up, so the strip keeps its text and its
    // handler.
    if (taskIndex == PellixTaskManager::kNone) return;
    ShowTask(taskIndex);
    taskGoto->SetOnClick(this, [taskIndex] {
        PellixMainPage::Get()->HideTaskFinger();
        // A task that is done nowhere in particular is explained by the task page.
        if (PellixTaskManager::Current->CanJumpTo(taskIndex))
            TaskActions::JumpTo(taskIndex);
        else
            PellixUIManager::Open(UIConfig::Instance()->TaskPage);
    });
}

void TaskStrip::ShowFinishedTask(int slotIndex) {
    // The slot and the task have separate numbers: the claim needs both, while the description,
    // progress and reward are looked up by the task's.
    const int taskIndex = PellixTaskManager::Current->GetCurTaskIndex(slotIndex);
    const TaskData& task = *PellixTaskManager::Current->GetNormalTaskData(taskIndex);
    ShowTask(taskIndex);
    taskRewardIcon->SetSprite(TaskActions::GetRewardIcon(task.RewardType));
    taskGetRewardCount->SetText(TaskActions::AmountText(task.RewardType, task.RewardValue));
    taskGet->SetOnClick(this, [this, slotIndex, taskIndex] { Claim(slotIndex, taskIndex); });
}

void TaskStrip::Claim(int slotIndex, int taskIndex) {
    PellixMainPage::Get()->HideTaskFinger();
    // A refused claim ends here, so no reward flies and no triple offer is considered.
    if (!TaskActions::Claim(slotIndex, taskIndex)) return;
    // Looked up by the task index kept from the refresh, so it does not depend on what the slot
    // holds after the claim.
    const TaskData& task = *PellixTaskManager::Current->GetNormalTaskData(taskIndex);
    TaskActions::FlyReward(task.RewardType, *taskRewardIcon);
    TaskActions::ConsiderTripleOffer(task.RewardType, task.RewardValue);
}

}  // namespace Pellix
