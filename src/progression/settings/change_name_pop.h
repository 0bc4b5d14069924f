#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Renames the cinema: the first time for free, then for diamonds.
class PellixChangeNamePop : public PellixUIBasePage {
public:
    void OnOpen() override;
    // During the start tutorial only a rename closes it.
    void OnCloseClick() override;

private:
    void OnCreate() override;
    void UpdateStates();
    void OnOkClicked();
    void OnFreeClicked();
    void Rename();

    Ref<Button> btnClose, btnBgClose, btnOk, btnFree;
    Ref<InputField> inputField;
    Ref<Text> textDiamond;
    FIELDS(btnClose, btnBgClose, btnOk, btnFree, inputField, textDiamond);
};

}  // namespace Pellix
