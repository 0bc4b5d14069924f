/*
 * Runs the task page: it hands each row its slot on opening, and delays a jump to a task's place
 * until the page has closed. The wish to jump waits in jumpToTaskIndex between the click and the
 * end of closing.
 */
#include "progression/tasks/task_page.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "progression/tasks/task_actions.h"
#include "progression/tasks/task_item.h"
#include "progression/tasks/task_manager.h"
#include "tutorial/soft_guide_manager.h"
#include "ui/main/hud/main_page.h"

namespace Pellix {

REGISTER_COMPONENT(PellixTaskPage);

void PellixTaskPage::OnCreate() {
    CloseWith(closeBtn, Sparkle::Yes);
    CloseWith(bgCloseBtn);
    underTitleText->SetColor(UIConfig::Instance()->underTitleTextColor);
    // Added once, at creation, so it runs after every closing, with or without a jump.
    OnCloseComplete.Add(this, &PellixTaskPage::JumpToInternal);
}

void PellixTaskPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    // Drops a jump left from an earlier opening, which would otherwise fire at the next close.
    jumpToTaskIndex.reset();
    for (int slot = 0; slot < Count(taskItems); ++slot) taskItems[slot]->Init(slot, this);
    CheckDisplayAllTaskDoneDesc();
}

void PellixTaskPage::CheckDisplayAllTaskDoneDesc() {
    allTaskDoneDesc->SetActive(PellixTaskManager::Current && PellixTaskManager::Current->IsAllNormalTaskDone());
}

void PellixTaskPage::OnJumpToClick(int taskIndex) {
    PlayClickSound();
    // Has to be stored before closing starts, as JumpToInternal reads it once the page has closed.
    jumpToTaskIndex = taskIndex;
    OnCloseClick();
    PellixMainPage::Get()->ResetOpenTime();
    PellixSoftGuideManager::Instance()->GuideOver(false);
}

void PellixTaskPage::JumpToInternal() {
    // The exchange empties the wish before jumping, so one click leads to one jump.
    if (const std::optional<int> taskIndex = std::exchange(jumpToTaskIndex, {})) TaskActions::JumpTo(*taskIndex);
}

}  // namespace Pellix
