#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

// The main page's one task: a finished one to claim, or else the earliest open one to go to.
class TaskStrip : public Component {
public:
    void Refresh();

private:
    void ShowOpenTask(int taskIndex);
    void ShowFinishedTask(int slotIndex);
    void ShowTask(int taskIndex);
    void Claim(int slotIndex, int taskIndex);

    Ref<Button> taskGoto, taskGet;
    Ref<Text> taskGotoText, taskGetRewardCount, taskDotTipCount, progressText;
    Ref<Image> taskRewardIcon, progressFill;
    Ref<GameObject> taskDotTip, task_BG, progress;
    Color color_unlock, color_lock;
    FIELDS(taskGoto, taskGet, taskGotoText, taskGetRewardCount, taskDotTipCount, progressText, taskRewardIcon,
           progressFill, taskDotTip, task_BG, progress, color_unlock, color_lock);
};

}  // namespace Pellix
