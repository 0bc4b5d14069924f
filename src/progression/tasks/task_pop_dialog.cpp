#include "progression/tasks/task_pop_dialog.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/widgets/slide.h"
#include "progression/tasks/task_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixTaskPopDialog);

void PellixTaskPopDialog::Init(int slotIndex, int taskIndex) {
    constexpr float kOffScreen = 1200, kSlideSeconds = 0.5f, kHoldSeconds = 1;
    const PellixTaskManager& tasks = *PellixTaskManager::Current;
    taskDesc->SetText(slotIndex == PellixTaskManager::kAdSlot ? tasks.GetAdTaskDesc(taskIndex)
                                                              : tasks.GetNormalTaskDesc(taskIndex));
    sequence.Kill();
    PlaceAtX(*popPanel, -kOffScreen);
    sequence = Tweens::Sequence(this)
                   .SetUnscaled()
                   .Append(SlideToX(popPanel, 0, kSlideSeconds))
                   .AppendInterval(kHoldSeconds)
                   .Append(SlideToX(popPanel, kOffScreen, kSlideSeconds))
                   .OnComplete([this] { OnClose(); });
}

}  // namespace Pellix
