/*
 * Runs the settings page: the music and sound switches, the cinema's name, the language, the links
 * to other pages, and the upload of the save. OnCreate wires the controls, and OnOpen reads the
 * current values from the record and the managers. Changes made on other pages arrive as messages:
 * a new name redraws the states, and a chosen language moves the dropdown. The upload depends on a
 * login, for which OnLoginSuccess sets the flag.
 */
#include "progression/settings/settings_page.h"

#include "data/settings/ui_config.h"
#include "engine/animation/animator.h"
#include "engine/core/device.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/app_config.h"
#include "framework/core/messenger.h"
#include "framework/language/language_manager.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "store/account/play_fab_manager.h"
#include "store/app/app_manager.h"
#include "store/placeholders/app_dummy_handler.h"
#include "store/purchases/iap_manager.h"
#include "ui/main/hud/main_page.h"
#include "ui/main/hud/season_pass_entrance.h"

namespace Pellix {

REGISTER_COMPONENT(PellixSettingsPage);

namespace {

constexpr double kSecondsBetweenSaves = 30;

const std::string& PlayerId() { return PellixPlayFabManager::Instance()->UserID(); }
// Needs both: a player ID alone doesn't count as a login until the flag in the record is set.
bool IsLogined() { return !PlayerId().empty() && SaveRecord().isSocialLogined; }

// The switch's clip runs from on to off.
void UpdateSwitchBtn(const Button& button, bool isOn, bool isPlay) {
    constexpr float kOffTime = 0.99f;
    const auto animator = button.GetComponent<Animator>();
    // A speed of 0 holds the pose, 1 runs the clip towards off, and -1 runs it backwards towards
    // on.
    animator->SetFloat("speed", !isPlay ? 0 : isOn ? -1 : 1);
    // An animated change starts at the opposite end: turning on starts at 0.99 and runs back to 0.
    // Without animation the switch stands at its own end, so on is 0 and off is 0.99.
    animator->Play("animSwitch", isOn == isPlay ? kOffTime : 0);
}

void Tell(std::string text, std::string_view face) {
    PellixUIManager::CommonPopSingle(std::move(text), {}, {}, Sprite::Find(face));
}

}  // namespace

void PellixSettingsPage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    CloseWith(btnBgClose);
    btnMusic->OnClick(this, &PellixSettingsPage::OnMusic);
    btnSound->OnClick(this, &PellixSettingsPage::OnSound);
    btnUpload->OnClick(this, &PellixSettingsPage::OnUpload);
    _dropdown->onValueChanged.Add(this, &PellixSettingsPage::OnLanguageChosen);
    WireLinks();
    Messenger<>::AddListener("OnCinemaNameChanged", this, &PellixSettingsPage::UpdateStates);
    Messenger<>::AddListener("OnLanguageChosen", this, &PellixSettingsPage::ShowLanguage);
}

void PellixSettingsPage::WireLinks() {
    // Wraps an action so that the click sound comes first. The action is copied into the handler,
    // which outlives this method.
    const auto withClick = [this](const Ref<Button>& button, auto action) {
        button->OnClick(this, [action] {
            PlayClickSound();
            action();
        });
    };
    withClick(btnName, [] { PellixUIManager::Open(UIConfig::Instance()->ChangeNamePop); });
    withClick(btnLanguage, [] { PellixUIManager::Open(UIConfig::Instance()->LanguagePage); });
    withClick(btnCdKey, [] { PellixUIManager::Open(UIConfig::Instance()->CdKeyPage); });
    withClick(btnChangeIcon, [] { PellixUIManager::Open(UIConfig::Instance()->ChangeIconPage); });
    withClick(btnRestore, [] { PellixIAPManager::Instance()->RestoredPurchase(); });
    withClick(btnFeedback, &AppManager::FeedBack);
    withClick(btnLogin, [] {});

    // These are wired without the wrapper, so they play no click sound from here.
    btnProtocol->OnClick(this, [] { Device::Current().OpenUrl(AppConfig::Instance()->ProtocolURL); });
    btnPrivacy->OnClick(this, [] { Device::Current().OpenUrl(AppConfig::Instance()->PrivacyURL); });
    btn_CopyId->OnClick(this, [] { Device::Current().SetClipboard(PlayerId()); });
    ContentUs->OnClick(this,
                       [] { Rules().IsIosZHCN() ? AppManager::ShowQQ() : AppDummyHandler::Instance()->ShowDiscord(); });
}

void PellixSettingsPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    // Saves at the first opening and then at most once in 30 seconds: after a save at 100, opening
    // at 120 skips it and opening at 131 saves again.
    if (!lastSyncCloudTime || Time::RealTime() - *lastSyncCloudTime > kSecondsBetweenSaves) {
        lastSyncCloudTime = Time::RealTime();
        PellixRecordManager::Instance()->Save();
    }
    UpdateStates();
    ShowLanguage();
    // Goes by the ID alone, so it can show while the login button is still there.
    bg11->SetActive(!PlayerId().empty());
    text_ID->SetText(PlayerId());
}

void PellixSettingsPage::UpdateStates() {
    // Not animated, as this shows settings that already hold; OnMusic and OnSound animate the
    // change itself.
    UpdateSwitchBtn(*btnMusic, AudioManager::IsMusicEnabled(), false);
    UpdateSwitchBtn(*btnSound, AudioManager::IsAudioEnabled(), false);
    textName->SetText(SaveRecord().cinemaName);
    // Upload and login take turns, so one of the two buttons shows at a time.
    btnUpload->SetActive(IsLogined());
    btnLogin->SetActive(!IsLogined());
}

void PellixSettingsPage::ShowLanguage() {
    const auto selected = std::ranges::find(languages, LanguageManager::SelectedLanguage());
    // A language missing from the list leaves the dropdown as it was. Setting it without notifying
    // keeps OnLanguageChosen from running as if the player had chosen.
    if (selected != languages.end()) _dropdown->SetValueWithoutNotify(static_cast<int>(selected - languages.begin()));
}

void PellixSettingsPage::OnMusic() {
    PlayClickSound();
    AudioManager::SetIsMusicEnabled(!AudioManager::IsMusicEnabled());
    UpdateSwitchBtn(*btnMusic, AudioManager::IsMusicEnabled(), true);
}

void PellixSettingsPage::OnSound() {
    // Asked for before the setting flips, so the click still falls under the old one.
    PlayClickSound();
    AudioManager::SetIsAudioEnabled(!AudioManager::IsAudioEnabled());
    UpdateSwitchBtn(*btnSound, AudioManager::IsAudioEnabled(), true);
}

void PellixSettingsPage::OnLanguageChosen(int index) {
    PlayClickSound();
    // Choosing the current language again ends here, after the bounds check that at makes for the
    // plain index below.
    if (languages.at(index) == LanguageManager::SelectedLanguage()) return;
    LanguageManager::ChangeLanguageTo(languages[index]);
    // The entrance is refreshed by hand, and just when there is a main page. The dropdown already
    // shows the choice, so this path sends no message.
    if (const auto mainPage = PellixMainPage::Get()) mainPage->pellixSeasonPassEntrance->RefreshState();
}

void PellixSettingsPage::OnUpload() {
    PlayClickSound();
    // Without a login the upload isn't even tried. Both failures give the same message, and a
    // started upload says nothing here.
    if (!IsLogined() || !PellixRecordManager::Instance()->UploadCloudSave())
        Tell(Loc::GetText("Save_Txt_Failed1"), "haoping_th_1");
}

void PellixSettingsPage::OnLoginSuccess(const std::string& /*message*/) {
    // Must be set before UpdateStates, which reads it to put the upload button in place of the
    // login button.
    SaveRecord().isSocialLogined = true;
    Tell(Loc::GetText("Login_Txt_Succeeded"), "haoping_th_2");
    UpdateStates();
}

// Leaves the flag and the buttons as they are, so the player can try again; the reason is put into
// the text.
void PellixSettingsPage::OnLoginFailed(const std::string& message) {
    Tell(Loc::GetModelText("Login_Txt_Failed", message), "haoping_th_1");
}

}  // namespace Pellix
