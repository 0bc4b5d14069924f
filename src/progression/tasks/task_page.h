#pragma once

#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixTaskItem;

// The cinema's three main tasks and its video task.
class PellixTaskPage : public PellixUIBasePage {
public:
    void OnOpen() override;
    // Closes, and then goes to where the task is done.
    void OnJumpToClick(int taskIndex);
    void CheckDisplayAllTaskDoneDesc();

private:
    void OnCreate() override;
    void JumpToInternal();

    Ref<Button> closeBtn, bgCloseBtn;
    std::vector<Ref<PellixTaskItem>> taskItems;
    Ref<GameObject> allTaskDoneDesc;
    Ref<Text> underTitleText;
    FIELDS(closeBtn, bgCloseBtn, taskItems, allTaskDoneDesc, underTitleText);
    std::optional<int> jumpToTaskIndex;
};

}  // namespace Pellix
