/*
 * Serves a recycling list from a row count and a fill function, and holds helpers for pages built
 * around such a list.
 */
#include "ui/management/list_page.h"

#include "engine/scene/registry.h"
#include "framework/core/messenger.h"

namespace Pellix {

REGISTER_COMPONENT(ListPage);

Ref<CellView> ListPage::GetCellView(RecyclingList& list, int index) {
    const Ref<CellView> cell = list.GetCellView(itemTemplate);
    fillRow(cell, index);
    return cell;
}

void ListPage::Reload(int count) {
    // Set before the reload, during which the list may ask for the number of cells.
    numberOfCells = count;
    recyclingList->SetSource(this);
    recyclingList->ReloadData();
}

void ListPage::AfterPurchase(Callback<> action) {
    Messenger<std::string>::AddListener("OnPurchaseSucc", this, [this, action](const std::string&) {
        if (Object().IsActiveInHierarchy()) action();
    });
}

// Seven ids at 3 to a line give lines of 3, 3 and 1; no ids give no lines. perLine must not be 0,
// as it divides.
std::vector<std::vector<int>> CutIntoLines(std::span<const int> ids, int perLine) {
    std::vector<std::vector<int>> lines;
    for (int i = 0; i < Count(ids); ++i) {
        if (i % perLine == 0) lines.emplace_back();
        lines.back().push_back(ids[i]);
    }
    return lines;
}

}  // namespace Pellix
