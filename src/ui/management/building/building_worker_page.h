#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixDistrictController;

// How far a construction has come, and what it costs to finish it now.
class ConstructionProgress : public Component {
public:
    static double SecondsLeft(const PellixDistrictController& district);
    // Charges for the time that is left at this moment, if any. False when the player cannot pay.
    static bool FinishForDiamonds(PellixDistrictController& district, bool isFree);

    void Show(const PellixDistrictController& district, bool isFree) const;
    void ShowFinished() const;

private:
    Ref<Image> BuildingProgressForeground;
    Ref<Text> buildingProgressText, diamondCountText;
    FIELDS(BuildingProgressForeground, buildingProgressText, diamondCountText);
};

// Every builder is busy: shows the construction that ends first, and the ways to a free builder.
class PellixBuildingWorkerPage : public PellixUIBasePage {
public:
    void SetController(Ref<PellixDistrictController> district);

    // Closes the page that opened this one.
    Callback<> closeAction;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void UpdateBuildingInfo();
    void OnDiamondClick();
    void OnMoveToShop();

    Ref<Button> btnClose, btnFinish, btnGoToBuyBuildingWorker;
    Ref<Text> districtNameText;
    Ref<Image> districtIcon;
    Ref<ConstructionProgress> progress;
    FIELDS(btnClose, btnFinish, btnGoToBuyBuildingWorker, districtNameText, districtIcon, progress);

    Ref<PellixDistrictController> _pellixDistrictController;
    float updateTimer = 0;
};

}  // namespace Pellix
