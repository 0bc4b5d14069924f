#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixDistrictController;
class PellixFacilityController;

// What the sheets about one district share: they take the main page's place, hold the camera and follow the purse.
class DistrictPage : public PellixUIBasePage {
public:
    // Opens the district's page, and makes the camera stay there once the page is closed.
    static void JumpToPageOf(PellixDistrictController& district);
    // Whichever sheet is open.
    static Ref<DistrictPage> Shown();

    void OnOpen() override;
    // Closes without the prompts that may follow a close, since the player is on the way to another page.
    virtual void CloseForJump() = 0;

    enum class CameraBackUp : bool { OffsetOnly, Whole };
    void BackUpCameraAfterFocus(CameraBackUp backUp);

    Ref<PellixDistrictController> District() const { return _pellixDistrictController; }

protected:
    void OnCreate() override;
    // Runs when cash, diamonds or gold coins change, except in the middle of a purchase.
    virtual void CurrencyUpdate() = 0;

    bool IsShowing() const { return IsOpened() && !IsClosing() && _pellixDistrictController; }
    void Bind(Ref<PellixDistrictController> district);
    // When every builder is busy, opens the construction queue instead.
    bool FindFreeBuilder();
    void ReleaseCamera() const;
    // True if it was not open.
    static bool OpenMainPage();

    Ref<PellixDistrictController> _pellixDistrictController;
    // Set from before paying until the page shows the new level.
    bool isUpgrade = false;

private:
    Ref<Button> closeBtn, bgCloseBtn;
    Ref<Text> districtNameText;
    Ref<Image> iconTitle;
    FIELDS(closeBtn, bgCloseBtn, districtNameText, iconTitle);
};

// A sheet about a district's main body, which is built over time.
class MainBodyPage : public DistrictPage {
public:
    void OnCloseClick() override { OnCloseClick(true); }
    void OnCloseClick(bool ifCheckNoice);
    void CloseForJump() override { OnCloseClick(false); }
    virtual void RefreshPage() = 0;

protected:
    void CurrencyUpdate() override { RefreshPage(); }
    // What is the page's own in closing.
    virtual void LeaveDistrict() = 0;

    void BindMainBody(Ref<PellixDistrictController> district);
    void StartBuilding();
    // Shortens the construction for a video.
    void OnAdClick();
    int SecondsPerAd() const;
    // True once a second.
    bool TickSecond();

    Ref<PellixFacilityController> mainBodyController;
    Ref<Button> buildBtn;
    Ref<Text> buildCashCountText;

private:
    void OnVideoWatched();

    Ref<Text> districtDescText;
    Ref<Image> districtThumbnailImage;
    FIELDS(buildBtn, buildCashCountText, districtDescText, districtThumbnailImage);

    float updateTimer = 1;
};

}  // namespace Pellix
