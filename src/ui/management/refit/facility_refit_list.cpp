/*
 * Shows a district's facilities as rows of selectable cells in a recycled list. LoadData sets the
 * district and the row count, then the list pulls rows, and each row passes the district and the
 * click callback down to its cells. A tap goes back up to SelectCellItem, which changes the shared
 * selected index and redraws the active rows. The same method also answers OnFacilityContentNext,
 * so a selection can come from outside the list.
 */
#include "ui/management/refit/facility_refit_list.h"

#include "data/config/cinema_rows.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_base_page.h"
#include "simulation/districts/district_controller.h"
#include "simulation/facilities/facility_controller.h"

namespace Pellix {

REGISTER_COMPONENT(PellixFacilityRefitPanelCellItem);
REGISTER_COMPONENT(PellixFacilityRefitPanelCellRow);
REGISTER_COMPONENT(PellixFacilityRefitScrollerController);

void PellixFacilityRefitPanelCellItem::OnCreate() {
    selectBtn->OnClick(this, [this] {
        PellixUIBasePage::PlayClickSound();
        // The selection moves before the message goes out, so its listeners already find the new
        // CurSelectIndex.
        onCellClicked(Index);
        Messenger<int>::Broadcast("OnFacilityContentClick", Index);
    });
}

void PellixFacilityRefitPanelCellItem::SetData(const PellixDistrictController& district, int index,
                                               Callback<int> onClicked) {
    Index = index;
    onCellClicked = std::move(onClicked);
    // The index is a place in the table's FacilityIds, and the id found there is the key of the
    // controller, so cells follow the table's order.
    RefreshState(*district.FacilityControllers.at(district.TbDistrictData->FacilityIds.at(index)));
}

void PellixFacilityRefitPanelCellItem::RefreshState(const PellixFacilityController& facility) const {
    const bool isSelected = Index == PellixFacilityRefitScrollerController::CurSelectIndex;
    const bool isBuilt = facility.Level > 0;
    // A negative cash cost at the first level is what marks a facility for the diamond colour,
    // which wins over the selected and built colours.
    const bool isPremium = facility.TbFacilityData->LevelInfo.front().UpCostCash < 0;
    facilityIcon->SetSprite(facility.TbFacilityData->IconName);
    facilityIcon->SetColor(isPremium    ? diamondIconColor
                           : isSelected ? kWhite
                           : isBuilt    ? normalIconColor
                                        : dimIconColor);
    cellBgImage->SetSprite(isSelected ? cellBgHighlightIcon : isBuilt ? cellBgNormalIcon : cellBgDimIcon);
    RefreshBadge(facility, isSelected);
}

// At most one badge shows: the plus when unbuilt and open, the arrow when built and open, the
// plain level when built and not open, and none otherwise. At level 3, with the first check passed
// and the second failed, the arrow shows 3 in levelUpNotCan.
void PellixFacilityRefitPanelCellItem::RefreshBadge(const PellixFacilityController& facility, bool isSelected) const {
    const bool isBuilt = facility.Level > 0;
    const bool isOpen = facility.IsUpdateConditionEnough(true);
    const bool isAffordable = isOpen && facility.IsUpdateConditionEnough(false);
    // Takes auto because it chooses among sprites, sprite names and colours.
    const auto pick = [isSelected](auto selected, auto other) { return isSelected ? selected : other; };

    unlockPlusBg->SetActive(!isBuilt && isOpen);
    unlockPlusBg->SetSprite(isAffordable ? pick(unLockHighlightIcon, unLockNormalIcon)
                                         : Sprite::Find(pick("upgradeItemUnlock04", "upgradeItemUnlock03")));

    upArrowBg->SetActive(isBuilt && isOpen);
    upArrowBg->SetSprite(isAffordable ? pick(upLevelBgHighlightIcon, upLevelBgNormalIcon)
                                      : pick(upLevelBgUnSelectHighlightIcon, upLevelBgUnSelectNormalIcon));
    upArrowLevelText->SetText(facility.Level);
    upArrowLevelText->SetColor(isAffordable ? levelUpCan : levelUpNotCan);

    normalLevelBg->SetActive(isBuilt && !isOpen);
    normalLevelBg->SetSprite(pick(levelBgHighlightIcon, levelBgNormalIcon));
    normalLevelText->SetText(facility.Level);
    normalLevelText->SetColor(pick(normalSelect, normalNotSelect));
}

void PellixFacilityRefitPanelCellRow::SetData(Ref<PellixDistrictController> district, int firstIndex,
                                              Callback<int> onClicked) {
    _pellixDistrictController = district;
    startIndex = firstIndex;
    onCellClicked = std::move(onClicked);
    RefreshCellView();
}

void PellixFacilityRefitPanelCellRow::RefreshCellView() {
    int index = startIndex;
    for (const auto& cell : rowCellViews) {
        // The end is taken from FacilityControllers while cells look up FacilityIds, so the id
        // list must not be the shorter one.
        cell->SetActive(index < Count(_pellixDistrictController->FacilityControllers));
        if (cell->IsActiveSelf()) cell->SetData(*_pellixDistrictController, index++, onCellClicked);
    }
}

void PellixFacilityRefitScrollerController::OnCreate() {
    scroller = GetComponent<RecyclingList>();
    scroller->SetSource(this);
    Messenger<int>::AddListener("OnFacilityContentNext", this, &PellixFacilityRefitScrollerController::SelectCellItem);
}

void PellixFacilityRefitScrollerController::LoadData(Ref<PellixDistrictController> district) {
    // Reset before the reload, since cells compare themselves with it as they are drawn.
    CurSelectIndex = 0;
    _pellixDistrictController = district;
    // Rounds up: 11 facilities at 5 to a row give 15 / 5 = 3 rows.
    numberOfRows = (Count(district->FacilityControllers) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
    scroller->ReloadData();
}

void PellixFacilityRefitScrollerController::SelectCellItem(int index) {
    if (index != kKeepSelection) CurSelectIndex = index;
    scroller->RefreshActiveCellViews();
}

Ref<CellView> PellixFacilityRefitScrollerController::GetCellView(RecyclingList& list, int row) {
    const auto view = list.GetCellView<PellixFacilityRefitPanelCellRow>(facilityRefitCellTemplate);
    view->SetData(_pellixDistrictController, row * numberOfCellsPerRow,
                  {this, &PellixFacilityRefitScrollerController::SelectCellItem});
    return view;
}

}  // namespace Pellix
