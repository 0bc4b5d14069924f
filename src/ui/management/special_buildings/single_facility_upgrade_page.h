/*
 * Declares the page that builds or upgrades one facility, adding its own texts, panes and upgrade
 * button to the closing and paying that the base page provides.
 */
#pragma once

#include "ui/management/special_buildings/special_building_page.h"

namespace Pellix {

class PellixSingleFacilityController;

// Builds and upgrades a single facility, for diamonds.
class PellixSingleFacilityUpgradePage : public SpecialBuildingPage {
public:
    // Draws the page at once, so the id must already be valid in the facility table.
    void SetInfo(int facilityId, Ref<PellixSingleFacilityController> controller);

private:
    void OnCreate() override;
    // Extends the base version, which the close buttons reach through OnCloseClick.
    void CloseSelf() override;
    void UpdateStates();
    void OnUpgrade();

    Ref<Text> nameText, descText, levelText, nextLevelText, maxValueText, valueText, nextValueText, upgradeBtnTitleText,
        upgradeBtnText;
    Ref<Image> facilityIcon;
    Ref<GameObject> levelArrowImage, singleValuePane, doubleValuePane, maxBtn;
    Ref<Button> upgradeBtn;
    FIELDS(nameText, descText, levelText, nextLevelText, maxValueText, valueText, nextValueText, upgradeBtnTitleText,
           upgradeBtnText, facilityIcon, levelArrowImage, singleValuePane, doubleValuePane, maxBtn, upgradeBtn);
};

}  // namespace Pellix
