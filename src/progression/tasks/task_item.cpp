/*
 * Draws one task tile, which follows a slot and not a fixed task: on each update it reads the
 * slot's current task again and redraws. Pressing reclaim stops those updates and starts the
 * reward's flight. The task is paid when the flight ends; then the tile slides out, takes up the
 * slot's next task and slides back in. isClaiming is set for that whole stretch, up to the moment
 * the next task is read.
 */
#include "progression/tasks/task_item.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "framework/widgets/slide.h"
#include "progression/tasks/task_actions.h"
#include "progression/tasks/task_manager.h"
#include "progression/tasks/task_page.h"
#include "simulation/game/current.h"

namespace Pellix {

REGISTER_COMPONENT(PellixTaskItem);

void PellixTaskItem::OnCreate() {
    reclaimBtn->OnClick(this, &PellixTaskItem::OnReclaimClick);
    // Reads taskIndex when pressed, so the jump follows whatever task the slot holds by then.
    jumpBtn->OnClick(this, [this] { pellixTaskPage->OnJumpToClick(taskIndex); });
}

void PellixTaskItem::Init(int slot, Ref<PellixTaskPage> page) {
    slotIndex = slot;
    pellixTaskPage = page;
    // Fills the tile at once instead of leaving it blank until the next update.
    OnUpdate();
}

void PellixTaskItem::OnUpdate() {
    // During a claim taskIndex must stay that of the pressed task, as OnItemFlyDone claims by it.
    // A refresh could replace it with the slot's next one.
    if (!isClaiming) RefreshState();
}

bool PellixTaskItem::IsAdTask() const { return slotIndex == PellixTaskManager::kAdSlot; }

void PellixTaskItem::RefreshState() {
    if (!PellixTaskManager::Current) return;
    PellixTaskManager& tasks = *PellixTaskManager::Current;
    taskIndex = tasks.GetCurTaskIndex(slotIndex);
    const bool hasTask =
        IsAdTask() ? tasks.GetAdTaskData(taskIndex) != nullptr : tasks.GetNormalTaskData(taskIndex) != nullptr;
    // A slot without a task hides its tile.
    SetActive(hasTask);
    if (hasTask) IsAdTask() ? RefreshAdTask() : RefreshNormalTask();
}

void PellixTaskItem::RefreshNormalTask() {
    const PellixTaskManager& tasks = *PellixTaskManager::Current;
    const TaskData& task = *tasks.GetNormalTaskData(taskIndex);
    descText->SetText(tasks.GetNormalTaskDesc(taskIndex));
    ShowReward(task.RewardType, task.RewardValue);
    ShowProgress(tasks.GetCurNormalTaskValue(taskIndex), tasks.GetMaxNormalTaskValue(taskIndex),
                 tasks.CanJumpTo(taskIndex));
    // Reads the button state that ShowProgress has just set, so it must come after that call.
    bgImage->SetSprite(reclaimBtn->IsActiveSelf() ? reclaimSprite : normalSprite);
}

void PellixTaskItem::RefreshAdTask() {
    const PellixTaskManager& tasks = *PellixTaskManager::Current;
    const AdTaskData& task = *tasks.GetAdTaskData(taskIndex);
    const bool isClaimed = CinemaRecord().IsCurAdTaskClaimed;
    descText->SetText(tasks.GetAdTaskDesc(taskIndex));
    ShowReward(task.RewardType, task.RewardValue);
    // Ad tasks never offer a jump, so they use the wide bar.
    ShowProgress(tasks.GetCurAdTaskValue(), task.TargetCount, false);
    // The claimed flag is asked for as well, because a claimed ad task is still finished and keeps
    // its button, disabled and labelled as completed.
    bgImage->SetSprite(tasks.IsAdTaskFinished() && !isClaimed ? reclaimSprite : normalSprite);

    const std::string countDown = Loc::GetText("Task_Txt_TaskCD") + " " +
                                  PellixUIManager::GetColorStrByStyle(tasks.GetAdTaskCountDown(), "ColorRed");
    countDownText->SetText(countDown);
    countDownTextBig->SetText(countDown);
    // The small countdown stands beside an open task; the big one replaces it once the task is
    // claimed.
    countDownBg->SetActive(!isClaimed);
    countDownTextBig->SetActive(isClaimed);
    ADActive->SetActive(!isClaimed);
    reclaimBtn->SetInteractable(!isClaimed);
    reclaimDescText->SetTerm(isClaimed ? "Common_Button_Completed" : "Common_Button_Receive");
}

void PellixTaskItem::ShowReward(TaskRewardType type, int amount) {
    // Kept for OnReclaimClick, which hands both values to the offer and the flight.
    rewardType = type;
    rewardValue = amount;
    rewardIcon->SetSprite(TaskActions::GetRewardIcon(type));
    rewardDescText->SetText("x " + TaskActions::AmountText(type, amount));
    rewardDescText->SetColor(TaskActions::GetRewardDescColor(type));
}

void PellixTaskItem::ShowProgress(int current, int target, bool canJump) {
    // 2 of 5 fills the bar to 0.4, while 7 of 5 fills it to 1, though the text still says 7/5. A
    // target of 0 counts as finished from the start, so the division by it is never reached.
    const bool isFinished = current >= target;
    statusFlag->SetActive(isFinished);
    reclaimBtn->SetActive(isFinished);
    // An unfinished task shows either the jump button with the small bar or, without a jump, the
    // wide bar alone.
    jumpBtn->SetActive(!isFinished && canJump);
    progressSmall->SetActive(!isFinished && canJump);
    progressWide->SetActive(!isFinished && !canJump);
    (canJump ? progressDescTextSmall : progressDescText)->SetText(Format("{0}/{1}", current, target));
    (canJump ? progressBar : progressBarWide)->SetFillAmount(isFinished ? 1 : static_cast<float>(current) / target);
}

void PellixTaskItem::OnReclaimClick() {
    // A second press during the flight does nothing. The flag is cleared in SlideToNextTask.
    if (std::exchange(isClaiming, true)) return;
    btnsItem->SetActive(false);
    // The offer and the flight come before the payment, which waits for OnItemFlyDone.
    TaskActions::ConsiderTripleOffer(rewardType, rewardValue, IsAdTask());
    TaskActions::FlyReward(rewardType, *rewardIcon, {this, &PellixTaskItem::OnItemFlyDone});
}

// The page may have been closed during the flight, and the task claimed on the main page.
void PellixTaskItem::OnItemFlyDone() {
    // Claim uses the current task manager, so it is called only while a level is loaded. Its
    // result is ignored: if the task was claimed elsewhere, the tile simply slides on to the next
    // one.
    if (PellixGameLevelManager::isLevelLoaded) TaskActions::Claim(slotIndex, taskIndex);
    SlideToNextTask();
}

void PellixTaskItem::SlideToNextTask() {
    constexpr float kOffPage = 1100, kSeconds = 0.3f;
    // Unscaled, so the slide also runs while game time is paused.
    Tweens::Sequence(this)
        .SetUnscaled()
        .Append(SlideToX(bgRect, kOffPage, kSeconds))
        .AppendCallback([this] {
            // The tile is off the page at 1100 here, so the change of task is not seen. Updates
            // may resume from this point.
            isClaiming = false;
            RefreshState();
            btnsItem->SetActive(true);
            // Moves the tile to the opposite side, at -1100, so that the next task comes in from
            // there.
            PlaceAtX(*bgRect, -kOffPage);
            // Comes after RefreshState, when the tile has already been hidden if its slot has no
            // task left.
            pellixTaskPage->CheckDisplayAllTaskDoneDesc();
        })
        .Append(SlideToX(bgRect, 0, kSeconds));
}

}  // namespace Pellix
