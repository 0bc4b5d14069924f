#pragma once

#include <functional>
#include <span>

#include "engine/ui/controls/recycling_list.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// A page around one list whose rows are all alike.
class ListPage : public PellixUIBasePage, public ListSource {
public:
    void RefreshRows() const { recyclingList->RefreshActiveCellViews(); }

    int GetNumberOfCells(RecyclingList&) override { return numberOfCells; }
    float GetCellViewSize(RecyclingList& list, int) override { return list.MeasureCell(itemTemplate); }
    Ref<CellView> GetCellView(RecyclingList& list, int index) override;

protected:
    // Starts the list over. `fill` gets each row, and its index, as it comes into view.
    template <class Cell, class Fill>
    void ShowRows(int count, Fill fill) {
        fillRow = [fill](Ref<CellView> cell, int index) { fill(*cell.As<Cell>(), index); };
        Reload(count);
    }
    // Runs after any purchase made while the page is showing.
    void AfterPurchase(Callback<> action);

private:
    void Reload(int count);

    Ref<RecyclingList> recyclingList;
    Template itemTemplate;
    FIELDS(recyclingList, itemTemplate);

    int numberOfCells = 0;
    std::function<void(Ref<CellView>, int)> fillRow;
};

// Cuts ids into the lines of a grid; all but the last are full.
std::vector<std::vector<int>> CutIntoLines(std::span<const int> ids, int perLine);

// Fills one view for each of the things, and hides the views left over.
template <class View, class Fill>
void FillViews(const std::vector<Ref<View>>& views, int count, Fill fill) {
    for (int i = 0; i < Count(views); ++i) {
        views[i]->Object().SetActive(i < count);
        if (i < count) fill(*views[i], i);
    }
}

}  // namespace Pellix
