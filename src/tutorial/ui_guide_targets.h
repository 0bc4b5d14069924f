#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

// An element inside a row of a list. The row and the cell count from 1, the child from 0.
struct ScrollerTargetInfo {
    static constexpr int kNoChild = -1;

    Ref<RecyclingList> Scroller;
    int RowIndex = 1, CellIndex = 1, ChildIndex = kNoChild;
    // For what lies deeper in the row; it replaces the cell and the child.
    std::string Path;
    FIELDS(Scroller, RowIndex, CellIndex, ChildIndex, Path);
};

// What the tutorial may point at on a page. Steps name these by position, so add new ones at the end.
class UIGuideTargets : public Component {
public:
    // Both count from 0, and give none for what is not there, such as a row out of sight.
    Ref<RectTransform> GetTarget(int index) const;
    Ref<RectTransform> GetScrollerTarget(int index) const;

    std::vector<Ref<RectTransform>> Targets;
    std::vector<ScrollerTargetInfo> ScrollerTargetInfos;
    FIELDS(Targets, ScrollerTargetInfos);
};

}  // namespace Pellix
