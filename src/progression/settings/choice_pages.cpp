/*
 * Lets the player choose a language or an app icon, and fills a dropdown with the installed
 * languages. The language page keeps its pick to itself until OK, while the icon page writes to
 * the save record at each press and its OK merely closes. Controls and values are matched by
 * position, so their lists must share one order, with a value for each control.
 */
#include "progression/settings/choice_pages.h"

#include "engine/localisation/localisation.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/language/language_manager.h"
#include "simulation/game/current.h"

namespace Pellix {

REGISTER_COMPONENT(PellixLanguagePage);
REGISTER_COMPONENT(PellixChangeIconPage);
REGISTER_COMPONENT(PellixSetLanguageDropdown);

namespace {

// For the names A and B, B gives 1 and an unknown C gives 0.
int PositionOrFirst(const std::vector<std::string>& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

}  // namespace

void PellixLanguagePage::OnCreate() {
    CloseWith(closeBtn, Sparkle::Yes);
    CloseWith(bgCloseBtn);
    btnOk->OnClick(this, &PellixLanguagePage::OnOK);
    // The new value of the toggle is ignored: pressing the chosen one, which would turn it off,
    // selects it again. The index is captured by value because the handler outlives the loop.
    for (int i = 0; i < Count(languageBtns); ++i)
        languageBtns[i]->onValueChanged.Add(this, [this, i](bool) {
            PlayClickSound();
            Select(languages.at(i));
        });
}

void PellixLanguagePage::OnOpen() {
    PellixUIBasePage::OnOpen();
    // Starts from the language in use, which drops a pick left unconfirmed at an earlier opening.
    Select(LanguageManager::SelectedLanguage());
}

void PellixLanguagePage::Select(DefaultLanguage language) {
    selected = language;
    // Set without notifying, or each change would come back through the handler into Select.
    for (int i = 0; i < Count(languageBtns); ++i) languageBtns[i]->SetIsOnWithoutNotify(languages.at(i) == selected);
}

void PellixLanguagePage::OnOK() {
    PlayClickSound();
    if (selected != LanguageManager::SelectedLanguage()) {
        LanguageManager::ChangeLanguageTo(selected);
        // Sent after the change, so listeners that ask for the selected language get the new one.
        Messenger<>::Broadcast("OnLanguageChosen");
    }
    OnClose();
}

void PellixChangeIconPage::OnCreate() {
    CloseWith(closeBtn, Sparkle::Yes);
    CloseWith(bgCloseBtn);
    btnOk->OnClick(this, [this] {
        PlayClickSound();
        OnClose();
    });
    for (int i = 0; i < Count(iconBtns); ++i) iconBtns[i]->OnClick(this, [this, i] { OnSelect(i); });
}

void PellixChangeIconPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    UpdateStates();
}

void PellixChangeIconPage::OnSelect(int index) {
    PlayClickSound();
    SaveRecord().selectedIosIcon = iconNames.at(index);
    UpdateStates();
}

void PellixChangeIconPage::UpdateStates() {
    // A stored name that isn't in the list puts the check mark on the first icon.
    const int selected = PositionOrFirst(iconNames, SaveRecord().selectedIosIcon);
    for (int i = 0; i < Count(iconBtns); ++i) iconBtns[i]->Find("check")->SetActive(i == selected);
}

void PellixSetLanguageDropdown::OnEnable() {
    const auto dropdown = GetComponent<Dropdown>();
    if (!dropdown) return;
    std::vector<std::string> names;
    for (const auto& language : Localisation::Languages()) names.emplace_back(language.name);
    dropdown->SetOptions(names);
    dropdown->SetValueWithoutNotify(PositionOrFirst(names, Localisation::CurrentLanguage()));
    // The component can be enabled repeatedly; removing its old listener first keeps one choice
    // from being handled several times.
    dropdown->onValueChanged.RemoveAllOf(this);
    dropdown->onValueChanged.Add(this, &PellixSetLanguageDropdown::OnValueChanged);
}

void PellixSetLanguageDropdown::OnValueChanged(int index) {
    // An index of -1 is taken as the first option.
    Localisation::SetLanguage(GetComponent<Dropdown>()->Options().at(std::max(index, 0)));
}

}  // namespace Pellix
