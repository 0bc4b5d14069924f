/*
 * Holds what the sheets about a district have in common: binding the district, taking the main
 * page's place, minding the camera and finding a free builder. Opening a sheet closes the main
 * page, and closing it brings that page back and lets go of the district's focus. MainBodyPage
 * adds the purchase of a timed level and the video that shortens it. isUpgrade spans a purchase,
 * so that the currency events it causes do not redraw a half-finished state.
 */
#include "ui/management/building/district_page.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "progression/season_pass/season_pass_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "store/ads/ad_manager.h"
#include "store/analytics/analytics_util.h"
#include "ui/management/building/after_close_check.h"
#include "ui/management/building/building_worker_page.h"
#include "ui/management/building/upgrade_price.h"
#include "ui/management/page_links.h"

namespace Pellix {

REGISTER_COMPONENT(DistrictPage);
REGISTER_COMPONENT(MainBodyPage);

void DistrictPage::JumpToPageOf(PellixDistrictController& district) {
    district.OpenRefitPage(true);
    // Needs the call above to have left a bound sheet on show, since the result of Shown is used
    // without a test.
    Shown()->BackUpCameraAfterFocus(CameraBackUp::Whole);
}

Ref<DistrictPage> DistrictPage::Shown() {
    Ref<DistrictPage> topmost;
    // The last match wins. A sheet that is closing or has no district yet is passed over, and the
    // result is null when none is left.
    for (const Ref<PellixUIBasePage>& page : PellixUIManager::OpenPages())
        if (const auto sheet = page.As<DistrictPage>(); sheet && sheet->IsShowing()) topmost = sheet;
    return topmost;
}

void DistrictPage::OnCreate() {
    CloseWith(closeBtn, Sparkle::Yes);
    CloseWith(bgCloseBtn);
    for (const char* event : {"OnCashUpdate", "OnDiamondUpdate", "OnGoldCoinUpdate"})
        Messenger<int>::AddListener(event, this, [this](int) {
            if (IsShowing() && !isUpgrade) CurrencyUpdate();
        });
}

void DistrictPage::OnOpen() {
    // First, or its closing would switch input back on while this sheet is still rising.
    PellixUIManager::Close(UIConfig::Instance()->MainPage);
    PellixUIBasePage::OnOpen();
    // A jump that was waiting for an interrupted close is off.
    OnCloseComplete.Clear();
    PellixCameraController::Instance()->BackUpCamera();
}

void DistrictPage::Bind(Ref<PellixDistrictController> district) {
    // Focus is dropped only when the district changes, so binding the same one again leaves it in
    // place.
    if (_pellixDistrictController && _pellixDistrictController != district) _pellixDistrictController->DeFocusCurrent();
    _pellixDistrictController = district;
    isUpgrade = false;
    districtNameText->SetTerm(district->TbDistrictData->IDTName);
    iconTitle->SetSprite(district->TbDistrictData->IconName);
}

// A focus that moves nothing never completes, so the listener may be left for a later one, when the page is gone.
void DistrictPage::BackUpCameraAfterFocus(CameraBackUp backUp) {
    // Clears an earlier request first, so that only the latest one acts, and that one removes
    // itself when it runs.
    PellixOrthoCamera::OnFocusComplete().RemoveAllOf(this);
    PellixOrthoCamera::OnFocusComplete().Add(this, [this, backUp](Ref<GameObject>) {
        PellixOrthoCamera::OnFocusComplete().RemoveAllOf(this);
        if (!IsShowing()) return;
        if (backUp == CameraBackUp::Whole)
            PellixCameraController::Instance()->BackUpCamera();
        else
            PellixCameraController::Instance()->BackUpCameraOnlyOffset();
    });
}

bool DistrictPage::FindFreeBuilder() {
    const PellixDistrictsManager& districts = *PellixDistrictsManager::Current;
    // With 2 builders, 1 construction leaves one free; at 2 the queue opens on the one that ends
    // first.
    if (districts.GetAllBuildingInBuilding() < SaveRecord().BuildingWorkerMaxCount) return true;
    const auto queue = PellixUIManager::Open<PellixBuildingWorkerPage>(UIConfig::Instance()->BuildingWorkerPage);
    queue->SetController(districts.GetMinBuildingTimeBuilding());
    // OnCloseClick is virtual, so the queue page closes this sheet in the sheet's own way.
    queue->closeAction = {this, &DistrictPage::OnCloseClick};
    return false;
}

void DistrictPage::ReleaseCamera() const {
    _pellixDistrictController->DeFocusCurrent();
    PellixCameraController::Instance()->ResetCamera();
}

bool DistrictPage::OpenMainPage() {
    const Template& mainPage = UIConfig::Instance()->MainPage;
    // A main page that is still closing counts as not open and is opened again.
    if (PellixUIManager::IsOpened(mainPage) && !PellixUIManager::GetPage(mainPage)->IsClosing()) return false;
    PellixUIManager::Open(mainPage);
    return true;
}

void MainBodyPage::BindMainBody(Ref<PellixDistrictController> district) {
    Bind(district);
    mainBodyController = district->MainBodyController;
    districtThumbnailImage->SetSprite(district->TbDistrictData->PreviewIcon);
    districtDescText->SetTerm(mainBodyController->TbFacilityData->IDTDesc);
}

void MainBodyPage::OnCloseClick(bool ifCheckNoice) {
    // A second call during the closing ends here, so the steps below run once for each opening.
    if (!IsShowing()) return;
    PlayCloseSound();
    AnalyticsUtil::ResetPageAdShowCount(VideoComeSceneId::accessBuild);
    const bool reopenedMainPage = OpenMainPage();
    PellixSeasonPassManager::Instance()->UpdateSeasonState();
    LeaveDistrict();
    OnClose();
    const bool isShown = ifCheckNoice && AfterCloseCheck::OfMainBodyPage();
    // The report is checked only if this close brought the main page back and no prompt was shown
    // after it.
    if (reopenedMainPage && !isShown) PageLinks::CheckReport();
}

void MainBodyPage::StartBuilding() {
    // Paying changes the currency before the district has its new level. The flag holds back those
    // refreshes, and the RefreshPage below draws the result once.
    isUpgrade = true;
    _pellixDistrictController->Building(BuyNextLevel(*mainBodyController));
    PageLinks::FlyExperience(buildBtn);
    RefreshPage();
    isUpgrade = false;
}

// Based on the full construction time, not on what is left, so each video for the same level is
// worth the same.
int MainBodyPage::SecondsPerAd() const { return Rules().GetAccBuildAdTime(mainBodyController->UpCostTime()); }

void MainBodyPage::OnAdClick() {
    PlayClickSound();
    PellixAdManager::Instance()->ShowRewardVideo(VideoComeSceneId::accessBuild, {this, &MainBodyPage::OnVideoWatched});
}

void MainBodyPage::OnVideoWatched() {
    // A construction that ended during the video has had its count reset for the next one.
    if (_pellixDistrictController->IsBuilding())
        CinemaRecord().AddAccBuildAdLeftCount(mainBodyController->FacilityId, -1);
    // True closes the page. Otherwise the construction goes on, and the shorter time is saved and
    // drawn.
    if (_pellixDistrictController->BuildingSpeedUp(SecondsPerAd())) return OnCloseClick(true);
    PellixRecordManager::Instance()->Save();
    RefreshPage();
}

bool MainBodyPage::TickSecond() {
    updateTimer += Time::Delta();
    if (updateTimer < 1) return false;
    // Starts again from 0 and drops the excess: frames of 0.4 seconds give a tick at 1.2. The
    // timer begins at 1, so the very first call returns true.
    updateTimer = 0;
    return true;
}

}  // namespace Pellix
