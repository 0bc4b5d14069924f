#pragma once

#include <deque>

#include "engine/scene/template.h"
#include "engine/ui/controls/scroll_view.h"

namespace Engine {

class RecyclingList;

// One row of a recycling list. It is reused for other data, and keeps its children's state when it is.
class CellView : public UiComponent {
public:
    int DataIndex() const { return dataIndex; }
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;
    int dataIndex = -1;
    std::size_t pool = 0;
};

// Answers a list's three questions.
class ListSource {
public:
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    // Takes a view with list.GetCellView<T>(template), and fills it.
    virtual Ref<CellView> GetCellView(RecyclingList& list, int dataIndex) = 0;

protected:
    ~ListSource() = default;
};

struct ListJump {
    // Which point of the viewport meets which point of the cell: 0 is the start and 0.5 the middle.
    float scrollerOffset = 0, cellOffset = 0;
    Easing easing = Easing::Linear;
    float duration = 0;
    Callback<> onComplete;
};

// A scroll view that has objects only for the rows in sight.
class RecyclingList final : public ScrollView {
public:
    // The source must be a component. The list loads by the end of the frame, unless it is told to sooner.
    template <class Source>
    void SetSource(Source* component) {
        source = component;
        sourceLifetime = component->GetLifetime();
        needsReload = true;
    }

    void ReloadData(float normalizedPosition = 0);
    // Calls RefreshCellView on the cells in sight.
    void RefreshActiveCellViews();
    void JumpToDataIndex(int dataIndex, ListJump jump = {});

    // An active view of that template, from its pool if one is free.
    template <class Cell = CellView>
    Ref<Cell> GetCellView(const Template& cellTemplate) {
        return TakeCell(cellTemplate).As<Cell>();
    }
    // The length along the list that a template asks for.
    float MeasureCell(const Template& cellTemplate);

    int NumberOfCells() const { return Count(starts) - 1; }
    // The first and the last row in sight; the last is below the first when there is none.
    int StartDataIndex() const { return firstShown; }
    int EndDataIndex() const { return firstShown + Count(shown) - 1; }
    // None for a row out of sight.
    Ref<CellView> GetCellViewAtDataIndex(int dataIndex) const;
    // The row at a distance from the start, clamped to those that there are.
    int DataIndexAt(float distance) const;

    void OnLateUpdate() override;

private:
    struct Pool {
        Template source;
        std::vector<Ref<CellView>> free;
        Ref<RectTransform> sample;  // Never shown or filled, so that it measures as authored.
    };

    void OnMoved() override { ShowRowsInSight(); }
    Ref<CellView> TakeCell(const Template& cellTemplate);
    Pool& PoolOf(const Template& cellTemplate);
    void SpanList(Placement& placement) const;
    void Place(CellView& cell) const;
    Ref<CellView> MakeRow(int dataIndex);
    void Recycle(const Ref<CellView>& cell);
    void ShowRowsInSight();
    float LengthOf(int dataIndex) const { return starts[dataIndex + 1] - starts[dataIndex] - gap; }

    float gap = 0;
    Edges padding;
    FIELDS(gap, padding);

    ListSource* source = nullptr;
    Lifetime sourceLifetime;
    bool needsReload = false, isFilling = false;
    std::vector<float> starts{0};  // Of every row, and of the one that would follow the last.
    std::deque<Ref<CellView>> shown;
    int firstShown = 0, fillingIndex = 0;
    std::vector<Pool> pools;
};

}  // namespace Engine
