/*
 * Shows the office's level, its cash limit now and after the next level, and the price of that
 * level. Init binds the district and draws the page; RefreshPage also works out canUpgrade, which
 * a later press relies on. Once construction is running, OnUpdate closes this page and passes the
 * player on through the district controller.
 */
#include "ui/management/building/office_page.h"

#include "data/settings/audio_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "tutorial/novice_manager.h"
#include "ui/management/building/upgrade_price.h"

namespace Pellix {

REGISTER_COMPONENT(PellixOfficePage);

void PellixOfficePage::OnCreate() {
    MainBodyPage::OnCreate();
    buildBtn->OnClick(this, &PellixOfficePage::OnBuildClick);
}

void PellixOfficePage::Init(Ref<PellixDistrictController> district) {
    // Binding goes first because RefreshPage dereferences both the main body's controller and the
    // district's.
    BindMainBody(district);
    RefreshPage();
}

void PellixOfficePage::RefreshPage() {
    const PellixFacilityController& office = *mainBodyController;
    const bool isBuilding = _pellixDistrictController->IsBuilding();
    // Set ahead of the early return below, so that a press during construction finds it false.
    canUpgrade = !isBuilding && office.IsUpdateCashEnough();
    buildBtn->SetActive(!isBuilding && !office.IsMaxLevel());
    if (isBuilding) return;
    PellixUIManager::ChangeGreenButtonTextColorInteractable(buildBtn, canUpgrade);
    buildCashCountText->SetText(UpgradePrice::Of(office).ToText());
    officeLevelText->SetText(office.Level);
    officeMaxText->SetText(PellixUIManager::GetMoneyStr(Rules().GetOfficeMoneyMax(office.Level)));
    // An office at level 4 shows the limits of levels 4 and 5 side by side.
    officeNextMaxText->SetText(PellixUIManager::GetMoneyStr(Rules().GetOfficeMoneyMax(office.Level + 1)));
    nextLevel->SetActive(!office.IsMaxLevel());
}

void PellixOfficePage::OnBuildClick() {
    AudioManager::PlaySound(AudioConfig::Instance()->UpgradeItem);
    // A builder is looked for only once the upgrade is affordable.
    if (canUpgrade && FindFreeBuilder()) StartBuilding();
}

void PellixOfficePage::OnUpdate() {
    // TickSecond comes last, so it is not called while the page is hidden or nothing is being
    // built.
    if (!IsShowing() || !_pellixDistrictController->IsBuilding() || !TickSecond()) return;
    // The build page takes over, so no lesson may start here.
    OnCloseClick(false);
    _pellixDistrictController->CheckBuildComplete(true);
    _pellixDistrictController->OpenRefitPage(false);
}

void PellixOfficePage::LeaveDistrict() {
    // While a guide is playing, the camera is left as it is.
    if (!PellixNoviceManager::IsGuidePlaying()) ReleaseCamera();
}

}  // namespace Pellix
