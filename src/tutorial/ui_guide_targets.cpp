/*
 * Turns a position in a page's lists of targets into the element that the tutorial points at,
 * either directly or through a row of a recycling list, and gives null wherever the way to it
 * breaks off.
 */
#include "tutorial/ui_guide_targets.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"

namespace Pellix {
namespace {

Ref<GameObject> ChildOf(Ref<GameObject> parent, int index) {
    return parent && index >= 0 && index < parent->ChildCount() ? parent->Child(index) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(UIGuideTargets);

Ref<RectTransform> UIGuideTargets::GetTarget(int index) const {
    return index >= 0 && index < Count(Targets) ? Targets[index] : nullptr;
}

Ref<RectTransform> UIGuideTargets::GetScrollerTarget(int index) const {
    if (index < 0 || index >= Count(ScrollerTargetInfos)) return {};
    const ScrollerTargetInfo& info = ScrollerTargetInfos[index];
    const Ref<CellView> row = info.Scroller->GetCellViewAtDataIndex(info.RowIndex - 1);
    if (!row) return {};
    if (!info.Path.empty()) return row->Find<RectTransform>(info.Path);

    const bool wantsChild = info.ChildIndex != ScrollerTargetInfo::kNoChild;
    Ref<GameObject> target = &row->Object();
    // A row with a single child stands for itself unless a child is asked for. Otherwise CellIndex
    // 2 takes the row's second child, and ChildIndex 0 the first one inside that.
    if (wantsChild || target->ChildCount() != 1) target = ChildOf(target, info.CellIndex - 1);
    if (wantsChild) target = ChildOf(target, info.ChildIndex);
    return target ? target->GetComponent<RectTransform>() : nullptr;
}

}  // namespace Pellix
