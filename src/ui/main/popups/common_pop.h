#pragma once

#include <string>

#include "engine/ui/sprites/sprite.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Asks the player one question, or tells them one thing. Reach it through PellixUIManager::CommonPop and its kin.
class PellixCommonPop : public PellixUIBasePage {
public:
    enum class Mode { TextIdt, TextSingle, IconNum };

    // What every layout has. An empty cancel label takes that choice away.
    struct Prompt {
        std::string strBtnOk, strBtnCancel;
        Callback<bool> resultAction;
        std::string title;
        Sprite titleSprite;
    };

    void OnCommonPop(const std::string& desc, const Prompt& prompt) { Show(Mode::TextIdt, desc, prompt); }
    void OnCommonPopSingle(const std::string& desc, const Prompt& prompt) { Show(Mode::TextSingle, desc, prompt); }
    void OnCommonPopIcon(Sprite icon, const std::string& iconDesc, const Prompt& prompt);
    void SetCallBack(Callback<bool> onResult) { resultAction = std::move(onResult); }

private:
    void OnCreate() override;
    void Show(Mode mode, const std::string& desc, const Prompt& prompt);
    void SetModel(Mode mode);
    void ReSetButton(const Prompt& prompt);
    void OnOkClick() { Answer(true); }
    void OnCancelClick() { Answer(false); }
    void OnBackPressed();
    void Answer(bool accepted);

    Ref<Text> textTitle, textDesc, textIconDesc, textBtnOk, textBtnCancel;
    Ref<Image> imageTitle, imageIcon;
    Ref<Button> btnClose, btnOk, btnCancel;
    FIELDS(textTitle, textDesc, textIconDesc, textBtnOk, textBtnCancel, imageTitle, imageIcon, btnClose, btnOk,
           btnCancel);

    Callback<bool> resultAction;
    int showings = 0;
};

}  // namespace Pellix
