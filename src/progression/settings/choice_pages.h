#pragma once

#include "framework/language/default_language.h"
#include "framework/ui/ui_base_page.h"

namespace Engine {
class Toggle;
}

namespace Pellix {

// Chooses a language, which takes effect on OK.
class PellixLanguagePage : public PellixUIBasePage {
public:
    void OnOpen() override;

private:
    void OnCreate() override;
    void Select(DefaultLanguage language);
    void OnOK();

    Ref<Button> closeBtn, bgCloseBtn, btnOk;
    std::vector<Ref<Toggle>> languageBtns;
    std::vector<DefaultLanguage> languages;
    FIELDS(closeBtn, bgCloseBtn, btnOk, languageBtns, languages);

    DefaultLanguage selected = DefaultLanguage::English;
};

// Chooses the app's icon, which is stored at once.
class PellixChangeIconPage : public PellixUIBasePage {
public:
    void OnOpen() override;

private:
    void OnCreate() override;
    void OnSelect(int index);
    void UpdateStates();

    Ref<Button> closeBtn, bgCloseBtn, btnOk;
    std::vector<Ref<Button>> iconBtns;
    std::vector<std::string> iconNames;
    FIELDS(closeBtn, bgCloseBtn, btnOk, iconBtns, iconNames);
};

// Makes its dropdown try out the installed languages, without storing the choice.
class PellixSetLanguageDropdown : public Component {
    void OnEnable() override;
    void OnValueChanged(int index);
};

}  // namespace Pellix
