/*
 * Shows a single facility at its present and next level, and sells that next level for diamonds.
 * SetInfo must come first, since drawing and buying both look up the table row and the saved level
 * by its id. A purchase saves the new level, tells the facility's controller and draws the page
 * again.
 */
#include "ui/management/special_buildings/single_facility_upgrade_page.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/buildings/single_facility.h"
#include "simulation/game/current.h"
#include "ui/management/page_links.h"

namespace Pellix {
namespace {

int LevelOf(int id) { return CinemaRecord().GetSingleFacilityRecordData(id).level; }
float TipAt(int id, int level) { return PellixSingleFacilityManager::Instance()->GetFacilityTip(id, level); }

}  // namespace

REGISTER_COMPONENT(PellixSingleFacilityUpgradePage);

void PellixSingleFacilityUpgradePage::OnCreate() {
    SpecialBuildingPage::OnCreate();
    upgradeBtn->OnClick(this, &PellixSingleFacilityUpgradePage::OnUpgrade);
}

void PellixSingleFacilityUpgradePage::SetInfo(int facilityId, Ref<PellixSingleFacilityController> controller) {
    id = facilityId;
    // Kept in the base page's field, whose OnClose turns the highlight off through it.
    building = controller;
    UpdateStates();
}

// The report check comes last, after the base has reopened the main page.
void PellixSingleFacilityUpgradePage::CloseSelf() {
    SpecialBuildingPage::CloseSelf();
    PageLinks::CheckReport();
}

void PellixSingleFacilityUpgradePage::UpdateStates() {
    const FacilityData& row = TableManager::GetFacilityDataById(id);
    const int level = LevelOf(id);
    const bool isMax = level >= row.MaxLevel();
    nameText->SetTerm(row.IDTName);
    descText->SetTerm(row.IDTDesc);
    facilityIcon->SetSprite(row.IconName);
    levelText->SetText(Format("LV.{0}", level));
    for (const auto& shown : {singleValuePane, maxBtn}) shown->SetActive(isMax);
    for (const auto& shown : {levelArrowImage, doubleValuePane}) shown->SetActive(!isMax);
    nextLevelText->SetActive(!isMax);
    upgradeBtn->SetActive(!isMax);
    // At the top level there is no next entry, so the code below must not read LevelInfo at level
    // + 1.
    if (isMax) return maxValueText->SetText(ToString(TipAt(id, level)));

    nextLevelText->SetText(Format("LV.{0}", level + 1));
    valueText->SetText(PellixUIManager::GetMoneyStr(TipAt(id, level)));
    nextValueText->SetText(PellixUIManager::GetMoneyStr(TipAt(id, level + 1)));
    // The price lies in the entry of the level to be reached: going from 2 to 3 reads entry 3.
    upgradeBtnText->SetText(PellixUIManager::GetDiamondStr(row.LevelInfo[level + 1].UpCostDiamond));
    upgradeBtnTitleText->SetTerm(level > 0 ? "Common_Button_Up" : "Construct_Button_Construct");
}

void PellixSingleFacilityUpgradePage::OnUpgrade() {
    PlayUpgradeSound();
    const FacilityData& row = TableManager::GetFacilityDataById(id);
    // The order matters: the level test keeps the index within the table, and PayDiamonds, which
    // acts on the player's diamonds, runs only after it.
    if (LevelOf(id) >= row.MaxLevel() || !PayDiamonds(row.LevelInfo[LevelOf(id) + 1].UpCostDiamond)) return;
    CinemaRecord().LevelUpSingleFacility(id);
    PellixRecordManager::Instance()->Save();
    // The base field holds the general building type, so the controller is told only if the cast
    // succeeds.
    if (const auto facility = building.As<PellixSingleFacilityController>()) facility->OnBuilded(id);
    UpdateStates();
}

}  // namespace Pellix
