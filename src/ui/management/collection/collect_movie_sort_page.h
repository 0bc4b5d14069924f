#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Lets the player choose how the collection book groups its movies.
class PellixCollectMovieSortPage : public PellixUIBasePage {
public:
    void OnOpen() override;
    void SetCallback(Callback<> callback) { onSortValueChanged = std::move(callback); }

private:
    void OnCreate() override;
    void OnSortBtnClicked(int index);

    Ref<Button> btnClose, btnCloseBg;
    std::vector<Ref<Button>> btnSorts;
    FIELDS(btnClose, btnCloseBg, btnSorts);

    Callback<> onSortValueChanged;
};

}  // namespace Pellix
