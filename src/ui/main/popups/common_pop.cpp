#include "ui/main/popups/common_pop.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/script_localization.h"

namespace Pellix {

REGISTER_COMPONENT(PellixCommonPop);

void PellixCommonPop::OnCreate() {
    CloseWith(btnClose);
    btnOk->OnClick(this, &PellixCommonPop::OnOkClick);
    btnCancel->OnClick(this, &PellixCommonPop::OnCancelClick);
    OnBack(this, &PellixCommonPop::OnBackPressed);
}

void PellixCommonPop::OnCommonPopIcon(Sprite icon, const std::string& iconDesc, const Prompt& prompt) {
    imageIcon->SetSprite(icon);
    Show(Mode::IconNum, iconDesc, prompt);
}

void PellixCommonPop::Show(Mode mode, const std::string& desc, const Prompt& prompt) {
    ++showings;
    SetActive(true);
    SetCallBack(prompt.resultAction);
    SetModel(mode);
    ReSetButton(prompt);
    (mode == Mode::IconNum ? textIconDesc : textDesc)->SetText(desc);
    // A question asked without a title still says in its band what kind of question it is.
    const bool isQuestion = !prompt.strBtnCancel.empty();
    textTitle->SetText(!prompt.title.empty() ? prompt.title
                       : isQuestion          ? ScriptLocalization::Common_Title_Confirm()
                                             : ScriptLocalization::Info_Title());
    if (prompt.titleSprite) imageTitle->SetSprite(prompt.titleSprite);
}

void PellixCommonPop::SetModel(Mode mode) {
    textDesc->SetActive(mode != Mode::IconNum);
    textIconDesc->SetActive(mode == Mode::IconNum);
    imageIcon->SetActive(mode == Mode::IconNum);
    btnClose->SetActive(mode != Mode::TextSingle);
}

void PellixCommonPop::ReSetButton(const Prompt& prompt) {
    textBtnOk->SetText(prompt.strBtnOk);
    textBtnCancel->SetText(prompt.strBtnCancel);
    btnCancel->SetActive(!prompt.strBtnCancel.empty());
}

// Back gives the most cautious answer on offer.
void PellixCommonPop::OnBackPressed() {
    if (btnClose->IsActiveInHierarchy())
        OnCloseClick();
    else
        Answer(!btnCancel->IsActiveInHierarchy());
}

// An answer may lead straight to the next question, which must then stay up.
void PellixCommonPop::Answer(bool accepted) {
    const int answered = showings;
    std::exchange(resultAction, nullptr)(accepted);
    if (showings == answered) OnClose();
}

}  // namespace Pellix
