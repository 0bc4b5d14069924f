/*
 * Runs the pop-up that renames the cinema. Opening it shows either the free or the paid button,
 * and each edit of the text rechecks whether they can be pressed. The free button renames at once
 * and the paid one goes through a diamond confirmation, but both end in Rename, which stores the
 * name, saves and closes.
 */
#include "progression/settings/change_name_pop.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "tutorial/novice_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixChangeNamePop);

namespace {

// Strips known spaces from the front until something else turns up. An empty name and " \t" are
// blank, while " a" is not.
bool IsBlank(std::string_view name) {
    constexpr std::string_view kSpaces[] = {" ", "\t", "\u00a0", "\u3000"};
    while (!name.empty()) {
        // Compares whole prefixes, because the last two spaces take more than one byte in UTF-8.
        const auto* space = std::ranges::find_if(kSpaces, [&](auto candidate) { return name.starts_with(candidate); });
        if (space == std::end(kSpaces)) return false;
        name.remove_prefix(space->size());
    }
    return true;
}

}  // namespace

void PellixChangeNamePop::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    CloseWith(btnBgClose);
    btnOk->OnClick(this, &PellixChangeNamePop::OnOkClicked);
    btnFree->OnClick(this, &PellixChangeNamePop::OnFreeClicked);
    inputField->onValueChanged.Add({this, [this](const std::string&) { UpdateStates(); }});
}

void PellixChangeNamePop::OnOpen() {
    PellixUIBasePage::OnOpen();
    const bool isFree = SaveRecord().GetAnalyticsData("ChangeNameTotalCount") == 0;
    btnFree->SetActive(isFree);
    btnOk->SetActive(!isFree);
    btnClose->SetActive(!PellixNoviceManager::IsStartNoviceNotComplete());
    textDiamond->SetText(Rules().DiamondChangeName);
    inputField->SetText(SaveRecord().cinemaName);
    inputField->Focus();
    // Called directly, so the buttons are right from the start even if setting the text raises no
    // change.
    UpdateStates();
}

void PellixChangeNamePop::OnCloseClick() {
    // Stops just the close buttons during the tutorial. Rename calls OnClose instead, so it still
    // gets out.
    if (!PellixNoviceManager::IsStartNoviceNotComplete()) PellixUIBasePage::OnCloseClick();
}

void PellixChangeNamePop::UpdateStates() {
    const bool hasName = !IsBlank(inputField->GetText());
    // Having exactly the price is enough.
    const bool canPay = SaveRecord().diamond >= Rules().DiamondChangeName;
    PellixUIManager::ChangeYellowButtonTextColorInteractable(btnFree, hasName);
    PellixUIManager::ChangeYellowButtonTextColorInteractable(btnOk, hasName && canPay);
}

void PellixChangeNamePop::OnOkClicked() {
    PlayClickSound();
    PellixUIManager::ConfirmDiamondUse(Rules().DiamondChangeName, {this, &PellixChangeNamePop::Rename});
    AnalyticsUtil::EasDiamondUse(Rules().DiamondChangeName, "change_name");
}

void PellixChangeNamePop::OnFreeClicked() {
    PlayClickSound();
    Rename();
}

void PellixChangeNamePop::Rename() {
    // The text is read here rather than at the press, so what the field holds once the use of
    // diamonds is confirmed becomes the name.
    SaveRecord().ChangeCinemaName(inputField->GetText());
    PellixRecordManager::Instance()->Save();
    OnClose();
}

}  // namespace Pellix
