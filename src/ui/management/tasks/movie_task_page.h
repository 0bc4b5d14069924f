#pragma once

#include "ui/management/list_page.h"

namespace Pellix {

class PellixMovieTaskExchangeFragmentation;

// The film festivals, and on a second tab the fragment exchange.
class PellixMovieTaskPage : public ListPage {
public:
    // None before its first opening.
    static Ref<PellixMovieTaskPage> Get();

    void OnOpen() override;
    void OnClose() override;
    void UpdateStates() const { RefreshRows(); }
    void RefreshFragmentation();
    void SelectTab(int index);
    // Closes the festivals' pages, and opens the shop once they are gone.
    void LeaveForShop();

private:
    void OnCreate() override;
    void LoadData();

    Ref<Button> btnClose, Btn_leftButton, Btn_rightButton;
    Ref<GameObject> paneTasks;
    Ref<PellixMovieTaskExchangeFragmentation> exchangeFragmentation;
    Ref<Text> FragmentationS, FragmentationA, FragmentationB, FragmentationC, FragmentationGneral, Cash, diamond;
    FIELDS(btnClose, Btn_leftButton, Btn_rightButton, paneTasks, exchangeFragmentation, FragmentationS, FragmentationA,
           FragmentationB, FragmentationC, FragmentationGneral, Cash, diamond);

    bool isBoundForShop = false;
};

}  // namespace Pellix
