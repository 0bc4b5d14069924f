#pragma once

#include "data/save/record_enums.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Sells fragments that serve any movie of one quality, for film fragments. A pane of the festivals' page.
class PellixMovieTaskExchangeFragmentation : public Component {
public:
    void SetData();
    void RefreshPage();
    void BuyMovieFragment(MovieQualityType movieQualityType, int costNum);

private:
    void OnCreate() override;

    Ref<Text> textFragmentation;
    // One for each row of the table.
    std::vector<Ref<RectTransform>> items;
    Ref<Button> btn_jump, btn_help, btn_jumpToMovielist;
    FIELDS(textFragmentation, items, btn_jump, btn_help, btn_jumpToMovielist);
};

// Explains fragments.
class PellixMovieTaskDescription : public PellixUIBasePage {
    void OnCreate() override { CloseWith(btnClose); }

    Ref<Button> btnClose;
    FIELDS(btnClose);
};

}  // namespace Pellix
