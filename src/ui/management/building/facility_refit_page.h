/*
 * Declares the page that shows one selected facility of a district, its next level's price and
 * whatever still blocks that level. The selection is held as an index, and the controller kept
 * beside it gives the page direct access to a facility. The condition bar works with this page in
 * both directions: it names the obstacle here, and calls back through CloseForJump when the player
 * is led elsewhere.
 */
#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "ui/management/building/district_page.h"

namespace Pellix {

// Held here only through Ref, so declarations are enough; a source file that calls into these
// types has to include their headers.
class PellixBigAdPopPage;
class PellixFacilityPropertyBar;
class PellixFacilityRefitScrollerController;
class PellixRequireBuildConditionBar;
class PellixScreeningRoomRefitPanel;

// Upgrades the facilities of a built district. Indices are positions in the district's FacilityIds.
class PellixFacilityRefitPage : public DistrictPage {
public:
    void Init(Ref<PellixDistrictController> district, bool fromJump);
    void SelectFacility(int index);
    // Only highlights its cell.
    void SelectItem(int index);

    void OnCloseClick() override;
    // `show` says that something else has taken the screen, so the daily report must wait.
    void CloseSelf(bool show);
    // Called by the condition bar before it leads to another district or to the shop. That
    // destination takes the screen, hence true.
    void CloseForJump() override { CloseSelf(true); }

private:
    // What lies under the selected facility's card.
    enum class RequireArea { Progress, Condition, MainBodyFirst };

    void OnCreate() override;
    void CurrencyUpdate() override;

    Ref<PellixFacilityController> FacilityAt(int index) const;
    // Has to yield an index in any case, unlike FindUpgradable, whose empty result callers must
    // handle.
    int FirstSelection(bool fromJump) const;
    // The first facility from that index on that lacks nothing but cash.
    std::optional<int> FindUpgradable(int fromIndex) const;
    void MoveSelectionTo(int index);
    void GetNextSelectFacility();
    void JumpToDistrict();
    void OnRequiredConditionClicked();

    void RefreshFacilityInfo();
    void UpdateRefreshBtn();
    // An answer of None from the condition bar is not enough to decide this: it also gives None
    // for a part whose main body level is too low, which is the case MainBodyFirst stands for, and
    // for missing gold coins.
    RequireArea ChooseRequireArea() const;
    void ShowRequireArea(RequireArea area);
    void ProgressBarIncrease(bool playAnim);

    void OnUpgrade();
    void Upgrade();
    void HandOverToBuildPage();

    Ref<Text> facilityNameText, facilityNameRequireText, facilityInfoText, districtLevel, maxLevelText, upgradeText;
    Ref<Text> upCostCashText, discountUpgradeOriginalCostText, discountUpgradeCostText, progressValue;
    Ref<Image> districtIcon, levelBar, levelMaxImage, progressBarForeground;
    Ref<Button> upgradeBtn, discountUpgradeBtn, nextBtn, JumpTo;
    Ref<GameObject> upgradePane, upgradeMainBody, TopProgress;
    Ref<RectTransform> TopAreaPropertys;
    float tallAreaHeight = 322, shortAreaHeight = 226;
    Ref<UiParticles> psProgress;
    Ref<Animator> upgradeFlourish;
    Ref<PellixFacilityPropertyBar> facilityPropertyItem, districtPropertyItem;
    // Its CloseAndJump uses the page without a null check, so the bar must have been given this
    // page through Init before a press can reach it.
    Ref<PellixRequireBuildConditionBar> pellixRequireConditionBar;
    Ref<PellixBigAdPopPage> pellixBigAdPopPage;
    Ref<PellixFacilityRefitScrollerController> pellixFacilityRefitScrollerController;
    Ref<PellixScreeningRoomRefitPanel> pellixScreeningRoomRefitPanel;
    FIELDS(facilityNameText, facilityNameRequireText, facilityInfoText, districtLevel, maxLevelText, upgradeText,
           upCostCashText, discountUpgradeOriginalCostText, discountUpgradeCostText, progressValue, districtIcon,
           levelBar, levelMaxImage, progressBarForeground, upgradeBtn, discountUpgradeBtn, nextBtn, JumpTo, upgradePane,
           upgradeMainBody, TopProgress, TopAreaPropertys, tallAreaHeight, shortAreaHeight, psProgress, upgradeFlourish,
           facilityPropertyItem, districtPropertyItem, pellixRequireConditionBar, pellixBigAdPopPage,
           pellixFacilityRefitScrollerController, pellixScreeningRoomRefitPanel);

    Ref<PellixFacilityController> _pellixFacilityController;
    // A position in FacilityIds, not a facility id; FacilityAt turns it into a controller.
    int nowSelectedIndex = 1;
    bool canUpgrade = false, isScreeningRoom = false;
    Tween doSize;
};

}  // namespace Pellix
