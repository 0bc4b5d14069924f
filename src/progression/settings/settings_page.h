/*
 * Declares the settings page, which opens and builds itself through the overridden page hooks and
 * takes the outcome of a login through two public methods that carry a message.
 */
#pragma once

#include "framework/language/default_language.h"
#include "framework/ui/ui_base_page.h"

namespace Engine {
// A forward declaration is enough here, since the page holds the dropdown only through a Ref.
class Dropdown;
}

namespace Pellix {

// The cinema's name, sound, language, and the links that a player may need.
class PellixSettingsPage : public PellixUIBasePage {
public:
    void OnOpen() override;
    void OnLoginSuccess(const std::string& message);
    void OnLoginFailed(const std::string& message);

private:
    void OnCreate() override;
    void WireLinks();
    void UpdateStates();
    void ShowLanguage();
    void OnMusic();
    void OnSound();
    void OnLanguageChosen(int index);
    void OnUpload();

    Ref<Button> btnClose, btnBgClose, btnName, btnMusic, btnSound, btnLanguage, btnCdKey, btnRestore, btnProtocol,
        btnPrivacy, btnFeedback, btnLogin, btnUpload, btnChangeIcon, ContentUs, btn_CopyId;
    Ref<Text> textName, text_ID;
    Ref<GameObject> bg11;
    Ref<Dropdown> _dropdown;
    std::vector<DefaultLanguage> languages;
    // Names the widget references and the languages again, so a renamed member must be renamed
    // here too. lastSyncCloudTime is not in the list.
    FIELDS(btnClose, btnBgClose, btnName, btnMusic, btnSound, btnLanguage, btnCdKey, btnRestore, btnProtocol,
           btnPrivacy, btnFeedback, btnLogin, btnUpload, btnChangeIcon, ContentUs, btn_CopyId, textName, text_ID, bg11,
           _dropdown, languages);

    std::optional<double> lastSyncCloudTime;
};

}  // namespace Pellix
