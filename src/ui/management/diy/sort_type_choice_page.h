#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Lets the player pick one of a list's filters.
class PellixSortTypeChoicePage : public PellixUIBasePage {
public:
    void OnPageOpen(int index, Callback<int> onSelected);

private:
    void OnCreate() override;
    void OnSortBtnClicked(int index);

    Ref<Button> btnClose, btnCloseBg;
    std::vector<Ref<Button>> btnSorts;
    FIELDS(btnClose, btnCloseBg, btnSorts);

    int selectIndex = 0;
    Callback<int> onSortValueSelected;
};

}  // namespace Pellix
