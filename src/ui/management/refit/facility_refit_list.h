/*
 * Declares the refit list as three layers: a controller that feeds the recycled list, rows that
 * fill a run of cells, and cells that draw one facility and report taps. Widgets and looks are
 * listed in FIELDS, while the district, indices and callbacks are set in code through LoadData and
 * SetData. The highlight lives in one static index rather than in the cells, so a view reused for
 * another facility does not carry it along.
 */
#pragma once

#include <vector>

#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/forward.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixDistrictController;
class PellixFacilityController;

// One facility in the refit page's list: its picture, its level, and whether it can go higher.
class PellixFacilityRefitPanelCellItem : public Component {
public:
    void SetData(const PellixDistrictController& district, int index, Callback<int> onClicked);

private:
    void OnCreate() override;
    void RefreshState(const PellixFacilityController& facility) const;
    void RefreshBadge(const PellixFacilityController& facility, bool isSelected) const;

    Ref<Image> facilityIcon, cellBgImage, normalLevelBg, upArrowBg, unlockPlusBg;
    Ref<Text> normalLevelText, upArrowLevelText;
    Ref<Button> selectBtn;
    Sprite cellBgNormalIcon, cellBgHighlightIcon, cellBgDimIcon, levelBgNormalIcon, levelBgHighlightIcon;
    Sprite upLevelBgNormalIcon, upLevelBgHighlightIcon, upLevelBgUnSelectNormalIcon, upLevelBgUnSelectHighlightIcon;
    Sprite unLockNormalIcon, unLockHighlightIcon;
    Color normalIconColor, dimIconColor, diamondIconColor, levelUpCan, levelUpNotCan, normalSelect, normalNotSelect;
    FIELDS(facilityIcon, cellBgImage, normalLevelBg, upArrowBg, unlockPlusBg, normalLevelText, upArrowLevelText,
           selectBtn, cellBgNormalIcon, cellBgHighlightIcon, cellBgDimIcon, levelBgNormalIcon, levelBgHighlightIcon,
           upLevelBgNormalIcon, upLevelBgHighlightIcon, upLevelBgUnSelectNormalIcon, upLevelBgUnSelectHighlightIcon,
           unLockNormalIcon, unLockHighlightIcon, normalIconColor, dimIconColor, diamondIconColor, levelUpCan,
           levelUpNotCan, normalSelect, normalNotSelect);

    // Position in the district's FacilityIds; also what a tap passes on.
    int Index = 0;
    Callback<int> onCellClicked;
};

// A row of those cells.
class PellixFacilityRefitPanelCellRow : public CellView {
public:
    void SetData(Ref<PellixDistrictController> district, int firstIndex, Callback<int> onClicked);
    void RefreshCellView() override;

private:
    std::vector<Ref<PellixFacilityRefitPanelCellItem>> rowCellViews;
    FIELDS(rowCellViews);

    // This and the two members below are kept so that RefreshCellView can redraw the row without
    // being given its data again.
    Ref<PellixDistrictController> _pellixDistrictController;
    int startIndex = 0;
    Callback<int> onCellClicked;
};

// Fills the list on its object with a district's facilities, and keeps one of them highlighted.
class PellixFacilityRefitScrollerController : public Component, public ListSource {
public:
    static constexpr int kKeepSelection = -1;

    void LoadData(Ref<PellixDistrictController> district);
    void SelectCellItem(int index);

    // Counted in LoadData, so a district that gains facilities needs another LoadData for its new
    // rows.
    int GetNumberOfCells(RecyclingList&) override { return numberOfRows; }
    float GetCellViewSize(RecyclingList& list, int) override { return list.MeasureCell(facilityRefitCellTemplate); }
    Ref<CellView> GetCellView(RecyclingList& list, int row) override;

    // Shared by all instances: a second list would follow the same selection.
    static inline int CurSelectIndex = 0;

private:
    void OnCreate() override;

    // Has to match the number of cells in the row template: with 5 here and 4 there, index 4 would
    // be skipped, as the next row starts at 5.
    int numberOfCellsPerRow = 5;
    Template facilityRefitCellTemplate;
    FIELDS(numberOfCellsPerRow, facilityRefitCellTemplate);

    // Set in OnCreate, which has to run before LoadData or SelectCellItem.
    Ref<RecyclingList> scroller;
    Ref<PellixDistrictController> _pellixDistrictController;
    int numberOfRows = 0;
};

}  // namespace Pellix
