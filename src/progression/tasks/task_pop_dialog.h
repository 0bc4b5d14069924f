#pragma once

#include "engine/animation/tween.h"
#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// A banner that crosses the screen when a task is finished. It takes no taps, as it may come during a tutorial.
class PellixTaskPopDialog : public PellixUIBasePage {
public:
    void Init(int slotIndex, int taskIndex);

private:
    Ref<RectTransform> popPanel;
    Ref<Text> taskDesc;
    FIELDS(popPanel, taskDesc);
    Tween sequence;
};

}  // namespace Pellix
