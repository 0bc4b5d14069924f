/*
 * Marks the current filter among a row of buttons and reports a different one to whoever opened
 * the page.
 */
#include "ui/management/diy/sort_type_choice_page.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"

namespace Pellix {

REGISTER_COMPONENT(PellixSortTypeChoicePage);

void PellixSortTypeChoicePage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    CloseWith(btnCloseBg);
    for (int i = 0; i < Count(btnSorts); ++i) btnSorts[i]->OnClick(this, [this, i] { OnSortBtnClicked(i); });
}

void PellixSortTypeChoicePage::OnPageOpen(int index, Callback<int> onSelected) {
    selectIndex = index;
    onSortValueSelected = std::move(onSelected);
    for (int i = 0; i < Count(btnSorts); ++i)
        btnSorts[i]->GetImage()->SetSprite(i == selectIndex ? "button_mid_1" : "button_mid_3");
}

void PellixSortTypeChoicePage::OnSortBtnClicked(int index) {
    PlayClickSound();
    // Stores the new index and compares the old one in one step; tapping the current filter leaves
    // the page open and reports nothing.
    if (std::exchange(selectIndex, index) == index) return;
    OnClose();
    onSortValueSelected(index);
}

}  // namespace Pellix
