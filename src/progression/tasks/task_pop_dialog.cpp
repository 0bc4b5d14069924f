#include "progression/tasks/task_pop_dialog.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "framework/widgets/slide.h"
#include "progression/tasks/task_manager.h"
#include "tutorial/novice_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixTaskPopDialog);

namespace {
constexpr float kOffScreen = 1200, kSlideSeconds = 0.5f, kHoldSeconds = 1;
}  // namespace

void PellixTaskPopDialog::Init(int slotIndex, int taskIndex) {
    const PellixTaskManager& tasks = *PellixTaskManager::Current;
    taskDesc->SetText(slotIndex == PellixTaskManager::kAdSlot ? tasks.GetAdTaskDesc(taskIndex)
                                                              : tasks.GetNormalTaskDesc(taskIndex));
    slot = slotIndex;
    task = taskIndex;
    Cross();
}

bool PellixTaskPopDialog::IsHeldBack() {
    const auto open = PellixUIManager::OpenPages();
    return std::ranges::any_of(open, [](const auto& page) { return page->IsPopUp && !page->IsClosing(); });
}

// Held back, it starts again from the edge once the way is clear. A lesson is no place for news, nor for a page that
// would take the focus from the one the guide speaks of: the banner closes, and leaves its news to wait with no page
// open.
void PellixTaskPopDialog::OnUpdate() {
    if (PellixNoviceManager::IsGuidePlaying()) {
        if (IsClosing()) return;
        sequence.Kill();
        if (PellixTaskManager::Current) PellixTaskManager::Current->HoldBack(slot, task);
        return OnClose();
    }
    if (IsHeldBack() == isWaiting) return;
    isWaiting = !isWaiting;
    if (!isWaiting) return Cross();
    sequence.Kill();
    PlaceAtX(*popPanel, -kOffScreen);
}

void PellixTaskPopDialog::Cross() {
    sequence.Kill();
    PlaceAtX(*popPanel, -kOffScreen);
    isWaiting = IsHeldBack();
    if (isWaiting) return;
    // It shows now, over whatever came back while it waited.
    PellixUIManager::BringToFront(*this);
    sequence = Tweens::Sequence(this)
                   .SetUnscaled()
                   .Append(SlideToX(popPanel, 0, kSlideSeconds))
                   .AppendInterval(kHoldSeconds)
                   .Append(SlideToX(popPanel, kOffScreen, kSlideSeconds))
                   .OnComplete([this] { OnClose(); });
}

}  // namespace Pellix
