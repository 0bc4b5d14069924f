#pragma once

#include "engine/animation/tween.h"
#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// A banner that crosses the screen when a task is finished. It takes no taps, as it may come during a tutorial. It
// waits while a pop-up or the tutorial holds the player's eye, so that it neither covers them nor goes by unseen under
// them: off the screen's edge beneath a pop-up, which has the focus, and through a lesson with the task manager, with
// no page open to take the focus from the one the guide speaks of.
class PellixTaskPopDialog : public PellixUIBasePage {
public:
    void Init(int slotIndex, int taskIndex);

private:
    void OnUpdate() override;
    void Cross();
    static bool IsHeldBack();

    bool isWaiting = false;
    int slot = 0, task = 0;
    Ref<RectTransform> popPanel;
    Ref<Text> taskDesc;
    FIELDS(popPanel, taskDesc);
    Tween sequence;
};

}  // namespace Pellix
