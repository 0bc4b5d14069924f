/*
 * Runs the form's two panels from registered handlers: one takes a name and an identity number,
 * the other shows a notice. Confirming puts both entries through the static checks, which look at
 * form alone and ask no service. A pass is kept as a 1 in the preferences, and OnShowShiMing reads
 * it back to show a message in place of the panel.
 */
#include "ui/main/loading/identity_form.h"

#include <chrono>

#include "data/settings/audio_config.h"
#include "engine/scene/registry.h"
#include "engine/storage/storage.h"
#include "engine/ui/type/utf8.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/language/loc.h"
#include "ui/main/tips/tips_pop_manager.h"

namespace Pellix {

REGISTER_COMPONENT(IdentityForm);
REGISTER_HANDLER(IdentityForm, OnShowShiMing);
REGISTER_HANDLER(IdentityForm, OnCloseShiMing);
REGISTER_HANDLER(IdentityForm, OnShiMingZhi);
REGISTER_HANDLER(IdentityForm, OnShowShiLing);
REGISTER_HANDLER(IdentityForm, OnCloseShiLing);
REGISTER_HANDLER(IdentityForm, OnEnterGameBtnClick);

namespace {

constexpr std::string_view kPassedKey = "shimingrenzheng";
constexpr size_t kNumberLength = 18;
// Both ends of a range count: 15 is accepted, and 16 to 20 are not.
constexpr std::pair<int, int> kRegions[] = {{11, 15}, {21, 23}, {31, 37}, {41, 46}, {50, 54},
                                            {61, 65}, {71, 71}, {81, 82}, {91, 91}};

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// std::stoi throws on text that doesn't start with a number, so the digits must have been checked
// first. At most four are read at a time, which can't overflow.
int NumberAt(std::string_view digits, size_t start, size_t length) {
    return std::stoi(std::string(digits.substr(start, length)));
}

bool HasKnownRegion(std::string_view cid) {
    const int region = NumberAt(cid, 0, 2);
    return std::ranges::any_of(kRegions, [=](auto range) { return region >= range.first && region <= range.second; });
}

bool HasValidBirthDate(std::string_view cid) {
    const int year = NumberAt(cid, 6, 4);
    // ok() knows the length of each month and leap years: 20240229 passes and 20230229 fails. Year
    // 0 is valid to chrono, hence the separate test.
    return year > 0 && (std::chrono::year(year) / NumberAt(cid, 10, 2) / NumberAt(cid, 12, 2)).ok();
}

// ISO 7064 MOD 11-2, in which x stands for ten.
bool HasValidCheckDigit(std::string_view cid) {
    int sum = 0;
    // Taking the remainder at each step keeps the sum below 11. The characters 1 and x alone would
    // pass: first 1, then 2 * 1 + 10 = 12, which leaves 1.
    for (const char character : cid) sum = (2 * sum + (IsDigit(character) ? character - '0' : 10)) % 11;
    return sum == 1;
}

void PlayClick() { AudioManager::PlaySound(AudioConfig::Instance()->ClickUI); }

void Tell(std::string_view term) { PellixTipsPopManager::Instance()->PopText(Loc::GetText(term)); }

}  // namespace

bool IdentityForm::checkSmrzName(std::string_view name) {
    if (const int length = Utf8::Length(name); length < 2 || length > 6) return false;
    while (!name.empty()) {
        // Take also removes the letter from the front of the view, which is what ends the loop.
        const char32_t letter = Utf8::Take(name);
        if ((letter < U'一' || letter > U'龥') && letter != U'·') return false;
    }
    return true;
}

bool IdentityForm::checkSfz(std::string_view cid) {
    // The order matters: the length and digit tests come first because the helpers in the last
    // line cut out fixed positions and parse them as numbers.
    if (cid.size() != kNumberLength || !std::ranges::all_of(cid.substr(0, kNumberLength - 1), IsDigit)) return false;
    if (!IsDigit(cid.back()) && cid.back() != 'x' && cid.back() != 'X') return false;
    return HasKnownRegion(cid) && HasValidBirthDate(cid) && HasValidCheckDigit(cid);
}

void IdentityForm::OnShowShiMing() {
    PlayClick();
    if (Preferences::GetInt(kPassedKey) == 1)
        Tell("Loading_Text_AuthenticationDone");
    else
        panelShiMingRenZheng->SetActive(true);
}

void IdentityForm::OnCloseShiMing() {
    PlayClick();
    panelShiMingRenZheng->SetActive(false);
}

void IdentityForm::OnShiMingZhi() {
    // On a failure the panel stays open, so the entries can be corrected.
    if (!checkSmrzName(inputFieldName->GetText()) || !checkSfz(inputFieldIdNumber->GetText()))
        return Tell("Loading_Text_AuthenticationFail");
    Preferences::SetInt(kPassedKey, 1);
    Preferences::Flush();
    panelShiMingRenZheng->SetActive(false);
}

void IdentityForm::OnShowShiLing() {
    PlayClick();
    panelShiLingTiShi->SetActive(true);
}

void IdentityForm::OnCloseShiLing() {
    PlayClick();
    panelShiLingTiShi->SetActive(false);
}

// The game is entered by itself once it has loaded.
void IdentityForm::OnEnterGameBtnClick() { PlayClick(); }

}  // namespace Pellix
