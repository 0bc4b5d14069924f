#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Asks before one of the day's refreshes is spent. The refresh itself is up to the asker.
class PellixMovieTaskRefreshPop : public PellixUIBasePage {
public:
    static void Ask(Callback<bool> onResult);
    void OnOpen() override;
    void OnCloseClick() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnOkClick();

    Ref<Text> textDesc, textCd;
    Ref<Button> btnOk, btnCancel;
    FIELDS(textDesc, textCd, btnOk, btnCancel);

    Callback<bool> resultAction;
};

}  // namespace Pellix
