/*
 * Reads a code from an input field and passes it to PellixIAPManager, which shows the outcome
 * itself, so no callback is given. The OK button follows the text, on opening and on each change.
 */
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "store/purchases/iap_manager.h"
#include "tutorial/novice_manager.h"

namespace Pellix {

// Takes a redeem code. It stays open under whatever the answer brings.
class PellixCdKeyPage : public PellixUIBasePage {
    void OnCreate() override {
        CloseWith(btnClose, Sparkle::Yes);
        CloseWith(btnBgClose);
        btnOk->OnClick(this, &PellixCdKeyPage::OnOkClicked);
        inputField->onValueChanged.Add(this, &PellixCdKeyPage::UpdateStates);
    }

    void OnOpen() override {
        PellixUIBasePage::OnOpen();
        inputField->SetText("");
        // Called directly, so that the button is right even if setting the text raises no change
        // event.
        UpdateStates();
    }

    void OnCloseClick() override {
        // Close clicks are ignored while the novice manager reports an unfinished tutorial.
        if (!PellixNoviceManager::IsStartNoviceNotComplete()) PellixUIBasePage::OnCloseClick();
    }

    void UpdateStates() {
        // Blanks alone do not enable the button. The text itself is not trimmed and is sent as
        // typed.
        const bool hasCode = inputField->GetText().find_first_not_of(" \t\r\n") != std::string::npos;
        PellixUIManager::ChangeYellowButtonTextColorInteractable(btnOk, hasCode);
    }

    void OnOkClicked() {
        PlayClickSound();
        PellixIAPManager::Instance()->UseCdKey(inputField->GetText());
    }

    Ref<Button> btnClose, btnBgClose, btnOk;
    Ref<InputField> inputField;
    FIELDS(btnClose, btnBgClose, btnOk, inputField);
};

REGISTER_COMPONENT(PellixCdKeyPage);

}  // namespace Pellix
