/*
 * Shows a long list with views for just the rows near the viewport. ReloadData asks the source for
 * the row sizes and turns them into running start offsets; scrolling then searches those offsets
 * for the first and last row in sight. Rows that leave go back to their template's pool, and rows
 * that enter are requested from the source, which takes views from the same pools. The isFilling
 * flag keeps the source's callbacks from re-entering this work.
 */
#include "engine/ui/controls/recycling_list.h"

#include "engine/core/log.h"
#include "engine/scene/registry.h"

namespace Engine {

REGISTER_COMPONENT(CellView);
REGISTER_COMPONENT(RecyclingList);

void RecyclingList::ReloadData(float normalizedPosition) {
    // Filling a cell may broadcast something that reloads the list again.
    needsReload = isFilling;
    if (isFilling) return;

    // Last first, so that each row gets its own view back.
    for (; !shown.empty(); shown.pop_back()) Recycle(shown.back());
    const bool sideways = GetAxis() == kHorizontal;
    // A source that has died counts as empty and is not called.
    const int count = sourceLifetime.IsAlive() ? source->GetNumberOfCells(*this) : 0;
    starts.assign(1, sideways ? padding.min.x : padding.max.y);
    // With top padding 10, gap 4 and two rows of 50, starts becomes 10, 64, 118. The extra last
    // entry lets LengthOf work for the last row too.
    for (int i = 0; i < count; ++i) starts.push_back(starts.back() + source->GetCellViewSize(*this, i) + gap);

    const float length = starts.back() - gap + (sideways ? padding.max.x : padding.min.y);
    Content()->EditPlacement().size[GetAxis()] = Length::Of(std::max(0.0f, length));
    // Needs the new content size set above, since the fraction is scaled by the scrollable length.
    SetNormalizedPosition(normalizedPosition);
    // Still needed after the line above, which triggers no fill when the position stays the same.
    ShowRowsInSight();
}

void RecyclingList::RefreshActiveCellViews() {
    // Walks a copy, because a refresh may scroll or reload and change shown; views recycled on the
    // way are inactive and get skipped.
    for (const Ref<CellView>& cell : std::vector(shown.begin(), shown.end()))
        if (cell && cell->IsActiveSelf()) cell->RefreshCellView();
}

void RecyclingList::JumpToDataIndex(int dataIndex, ListJump jump) {
    // The target is computed from starts, so a pending reload must come first.
    if (needsReload) ReloadData();
    if (NumberOfCells() == 0) return jump.onComplete();
    dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
    // A row brought to the start keeps the room before it that the first row has.
    const float lead = jump.scrollerOffset == 0 ? starts.front() : 0;
    // With starts 10, 64, 118, rows of 50 and a viewport of 100, row 1 goes to 54 by default, and
    // to 64 + 25 - 50 = 39 when both offsets are 0.5.
    const float target =
        starts[dataIndex] - lead + LengthOf(dataIndex) * jump.cellOffset - ViewportSize() * jump.scrollerOffset;
    ScrollTo(target, jump.easing, jump.duration, std::move(jump.onComplete));
}

Ref<CellView> RecyclingList::GetCellViewAtDataIndex(int dataIndex) const {
    return dataIndex >= StartDataIndex() && dataIndex <= EndDataIndex() ? shown[dataIndex - firstShown] : nullptr;
}

int RecyclingList::DataIndexAt(float distance) const {
    // Finds the last row that starts at or before the distance. Leaving out the final entry keeps
    // the result a real row: with starts 10, 64, 118, a distance of 500 gives 1, and 5 gives 0.
    const auto following = std::upper_bound(starts.begin(), starts.end() - 1, distance);
    return std::max(0, static_cast<int>(following - starts.begin()) - 1);
}

float RecyclingList::MeasureCell(const Template& cellTemplate) {
    Pool& pool = PoolOf(cellTemplate);
    if (!pool.sample) {
        pool.sample = cellTemplate.InstantiateInactive(&Content()->Object())->GetOrAddComponent<RectTransform>();
        SpanList(pool.sample->EditPlacement());
    }
    return pool.sample->Size()[GetAxis()];
}

RecyclingList::Pool& RecyclingList::PoolOf(const Template& cellTemplate) {
    const auto found = std::ranges::find(pools, cellTemplate, &Pool::source);
    // Adding a pool may move the others, so references from earlier calls don't outlive it.
    return found != pools.end() ? *found : pools.emplace_back(cellTemplate);
}

Ref<CellView> RecyclingList::TakeCell(const Template& cellTemplate) {
    Pool& pool = PoolOf(cellTemplate);
    Ref<CellView> cell;
    if (pool.free.empty()) {
        cell = cellTemplate.InstantiateInactive(&Content()->Object())->GetOrAddComponent<CellView>();
        // An index stays right when pools reallocates; a pointer would not.
        cell->pool = static_cast<std::size_t>(&pool - pools.data());
        SpanList(cell->GetRect().EditPlacement());
    } else {
        cell = pool.free.back();
        pool.free.pop_back();
    }
    // In place before it is filled, so that filling can read its size and index.
    cell->dataIndex = fillingIndex;
    // The index can lie outside the list, as when a view is taken while there are no rows; starts
    // has no entry to place it by then.
    if (fillingIndex < NumberOfCells()) Place(*cell);
    cell->SetActive(true);
    return cell;
}

void RecyclingList::SpanList(Placement& placement) const {
    const int across = 1 - GetAxis();
    placement.anchor = Content()->GetPlacement().anchor;
    placement.margin = {};
    placement.margin.min[across] = padding.min[across];
    placement.margin.max[across] = padding.max[across];
}

void RecyclingList::Place(CellView& cell) const {
    const float start = starts[cell.dataIndex], length = LengthOf(cell.dataIndex);
    RectTransform& rect = cell.GetRect();
    GetAxis() == kHorizontal ? rect.SetWidth(length) : rect.SetHeight(length);
    // The y axis points up, so later rows of a vertical list have lower positions.
    rect.SetAnchoredPosition(GetAxis() == kHorizontal ? Vec2(start, 0) : Vec2(0, -start));
}

Ref<CellView> RecyclingList::MakeRow(int dataIndex) {
    fillingIndex = dataIndex;
    Ref<CellView> cell;
    // If no view comes back, the empty reference still takes its slot in shown, which keeps
    // positions and data indices aligned.
    Log::Guarded("filling a list's cell", [&] { cell = source->GetCellView(*this, dataIndex); });
    return cell;
}

void RecyclingList::Recycle(const Ref<CellView>& cell) {
    if (!cell) return;
    cell->SetActive(false);
    pools[cell->pool].free.push_back(cell);
}

void RecyclingList::ShowRowsInSight() {
    if (isFilling || NumberOfCells() == 0 || !sourceLifetime.IsAlive()) return;
    constexpr float kSliver = 0.5f;
    // Adding the gap skips a row once just the gap after it is left in view. If row 0 ends at 60
    // and row 1 starts at 64, scrolling to 60 looks up 64.5 and gives row 1.
    const int first = DataIndexAt(ScrollPosition() + gap + kSliver);
    const int last = std::max(first, DataIndexAt(ScrollPosition() + ViewportSize() - kSliver));

    isFilling = true;
    // Recycling comes before making rows, so the views freed here can serve the new ones. Going
    // from rows 3-6 to 5-8 frees 3 and 4, then makes 7 and 8.
    for (; !shown.empty() && firstShown < first; ++firstShown, shown.pop_front()) Recycle(shown.front());
    for (; !shown.empty() && EndDataIndex() > last; shown.pop_back()) Recycle(shown.back());
    // After a long jump nothing is left, and filling starts over from the first row in sight.
    if (shown.empty()) firstShown = first;
    while (firstShown > first) {
        shown.push_front(MakeRow(firstShown - 1));
        --firstShown;
        // Keeps sibling order equal to data order, whichever end a row enters at.
        if (shown.front()) shown.front()->Object().SetAsFirstSibling();
    }
    while (EndDataIndex() < last) {
        shown.push_back(MakeRow(EndDataIndex() + 1));
        if (shown.back()) shown.back()->Object().SetAsLastSibling();
    }
    isFilling = false;
}

void RecyclingList::OnLateUpdate() {
    // The old fraction is read before the reload, so the list stays at about the same relative
    // place.
    if (needsReload) ReloadData(NormalizedPosition());
    ScrollView::OnLateUpdate();
    // Also covers changes that don't scroll, such as a resized viewport.
    ShowRowsInSight();
}

}  // namespace Engine
