/*
 * Runs the page a player gets when no builder is free, and the construction readout that the
 * district's own page also uses. SetController binds the district and draws at once; OnUpdate then
 * redraws once a second while that district is still building. Showing and charging both start
 * from SecondsLeft, so the price asked follows the same clock as the price on display. Paying with
 * diamonds, failing to pay and going to the shop all end in closing the page.
 */
#include "ui/management/building/building_worker_page.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "tutorial/novice_manager.h"
#include "ui/management/building/upgrade_price.h"
#include "ui/management/page_links.h"

namespace Pellix {

REGISTER_COMPONENT(ConstructionProgress);
REGISTER_COMPONENT(PellixBuildingWorkerPage);

namespace {

constexpr int kMostBuilders = 2;

int DiamondsFor(double seconds) { return PellixDistrictsManager::UpCostTimeToDiamond(static_cast<float>(seconds)); }

}  // namespace

double ConstructionProgress::SecondsLeft(const PellixDistrictController& district) {
    if (!district.IsBuilding()) return 0;
    // The completion time can pass while the district still counts as building, hence the floor of
    // 0.
    return std::max(0.0, (district.Record->BuildCompleteTime - DateTime::Now()).TotalSeconds());
}

bool ConstructionProgress::FinishForDiamonds(PellixDistrictController& district, bool isFree) {
    const double seconds = SecondsLeft(district);
    // A free finish has price 0, so it skips the confirmation and the analytics below.
    const int price = isFree ? 0 : DiamondsFor(seconds);
    if (price > SaveRecord().diamond) return false;
    if (price > 0) {
        PellixUIManager::ConfirmDiamondUse(price);
        AnalyticsUtil::EasDiamondUse(price, "speedup_building");
        AnalyticsUtil::OnUseDiamondToShortenWaitTime();
    }
    // Rounded up, so that the cut covers the whole rest: 12.3 seconds left gives 13, where 12
    // would leave 0.3 to wait.
    district.BuildingSpeedUp(CeilToInt(seconds));
    return true;
}

void ConstructionProgress::Show(const PellixDistrictController& district, bool isFree) const {
    const double seconds = SecondsLeft(district);
    const int total = std::max(1, district.MainBodyController->UpCostTime());
    buildingProgressText->SetText(PellixUIManager::GetCDStringRemoveZero(TruncToInt(seconds)));
    // With 30 of 120 seconds left the bar is filled to 1 - 30 / 120 = 0.75. The floor of 1 on the
    // total keeps a construction time of 0 from dividing by zero.
    BuildingProgressForeground->SetFillAmount(static_cast<float>(1 - seconds / total));
    diamondCountText->SetActive(!isFree);
    diamondCountText->SetText(UpgradePrice{FacilityDataType::UpCostDiamond, DiamondsFor(seconds)}.ToText());
}

void ConstructionProgress::ShowFinished() const { BuildingProgressForeground->SetFillAmount(1); }

void PellixBuildingWorkerPage::OnCreate() {
    CloseWith(btnClose);
    btnFinish->OnClick(this, &PellixBuildingWorkerPage::OnDiamondClick);
    btnGoToBuyBuildingWorker->OnClick(this, &PellixBuildingWorkerPage::OnMoveToShop);
}

void PellixBuildingWorkerPage::SetController(Ref<PellixDistrictController> district) {
    _pellixDistrictController = district;
    districtNameText->SetTerm(district->TbDistrictData->IDTName);
    districtIcon->SetSprite(district->TbDistrictData->IconName);
    btnGoToBuyBuildingWorker->SetActive(SaveRecord().BuildingWorkerMaxCount != kMostBuilders);
    // A district that is not building has no readout to draw, so the page closes again at once.
    if (!district->IsBuilding()) return OnCloseClick();
    UpdateBuildingInfo();
}

void PellixBuildingWorkerPage::OnUpdate() {
    // Once the construction ends, the last readout stays as it is until the page closes.
    if (!_pellixDistrictController || !_pellixDistrictController->IsBuilding()) return;
    updateTimer += Time::Delta();
    if (updateTimer >= 1) UpdateBuildingInfo();
}

void PellixBuildingWorkerPage::UpdateBuildingInfo() {
    updateTimer = 0;
    progress->Show(*_pellixDistrictController, PellixNoviceManager::IsStartNoviceNotComplete());
}

void PellixBuildingWorkerPage::OnDiamondClick() {
    PlayClickSound();
    if (ConstructionProgress::FinishForDiamonds(*_pellixDistrictController,
                                                PellixNoviceManager::IsStartNoviceNotComplete()))
        progress->ShowFinished();
    else
        PellixUIManager::Open(UIConfig::Instance()->DiamondBuyPop, true);
    OnCloseClick();
}

void PellixBuildingWorkerPage::OnMoveToShop() {
    PlayClickSound();
    // In this order, so that the main page comes back beneath the shop.
    closeAction();
    PageLinks::OpenShopAtAssistants();
    OnClose();
}

}  // namespace Pellix
