/*
 * Declares a page with two sides, one that sells the next level and one that follows a running
 * construction. RefreshPage picks the side from the district's state and passes it on through
 * showsConstruction, which the smaller refresh methods read. Opening, closing, buying and the
 * reward for a video come from MainBodyPage.
 */
#pragma once

#include "ui/management/building/district_page.h"

namespace Pellix {

class ConstructionProgress;
class PellixBigAdPopPage;
class PellixRequireBuildConditionBar;

// Builds a district, or shows how its construction is going and sells ways to shorten it.
class PellixDistrictBuildPage : public MainBodyPage {
public:
    void Init(Ref<PellixDistrictController> district);
    void RefreshPage() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void LeaveDistrict() override;

    void RefreshStateInfoText();
    std::string RequirementLine() const;
    void RefreshBuildPanel();
    void UpdateBuildingInfo();
    void UpdateAdInfo();
    void CheckClosePage();
    void OnBuildClick();
    void OnDiamondClick();

    Ref<PellixRequireBuildConditionBar> pellixRequireConditionBar;
    Ref<PellixBigAdPopPage> pellixBigAdPopPage;
    // Active only while a construction is on show; BuildingProgressGONeedTime takes its place
    // otherwise.
    Ref<ConstructionProgress> buildingInfoPanel;
    Ref<GameObject> BuildingProgressGONeedTime, hasAdInfo, noAdInfo;
    Ref<Button> discountBuildBtn, adBtn, btnSkipAd, diamondBtn;
    Ref<Text> stateInfoText, discountBuildOriginalCostText, discountBuildCostText, BuildingProgressGONeedTimeText,
        adCountDownText, adReduceTimeText, adTicketReduceTimeText;
    FIELDS(pellixRequireConditionBar, pellixBigAdPopPage, buildingInfoPanel, BuildingProgressGONeedTime, hasAdInfo,
           noAdInfo, discountBuildBtn, adBtn, btnSkipAd, diamondBtn, stateInfoText, discountBuildOriginalCostText,
           discountBuildCostText, BuildingProgressGONeedTimeText, adCountDownText, adReduceTimeText,
           adTicketReduceTimeText);

    // The answer of the latest RefreshBuildPanel, which a click on either build button goes by.
    bool canUpgrade = false;
    // Stays set when the construction ends, until the page has closed for it.
    bool showsConstruction = false;
};

}  // namespace Pellix
