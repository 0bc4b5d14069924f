/*
 * Presents the cinema's rooms, locked ones included, and offers the action that fits the selected
 * one. OnOpen loads the strip, sets its red dots and selects room 1; from then on each choice
 * passes through SwitchToTargetScreeningRoom, which moves the strip and updates the bottom
 * buttons. Scheduling opens the timetable editor on the same room, while building leaves this page
 * for the district's refit page.
 */
#include "ui/management/schedule/screening_room_info_page.h"

#include "data/config/cinema_rows.h"
#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/districts/district_controller.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "ui/management/building/district_page.h"
#include "ui/management/building/upgrade_price.h"
#include "ui/management/page_links.h"
#include "ui/management/schedule/movie_schedule_page.h"

namespace Pellix {

REGISTER_COMPONENT(PellixScreeningRoomInfoPanel);
REGISTER_COMPONENT(PellixScreeningRoomInfoPage);

void PellixScreeningRoomInfoPanel::RefreshCellView() {
    const PellixScreeningRoomInfo& room = Room();
    unlocked->SetActive(room.IsUnlocked());
    locked->SetActive(!room.IsUnlocked());
    if (room.IsUnlocked()) {
        // The base class fills the name, prices and hours, which only an unlocked room shows. A
        // locked one has its own name text below.
        PellixMovieScheduleClockPanel::RefreshCellView();
        screeningRoomStateText->SetTerm(Format("Movie_ScreeningRoom_State_{0}", room.CrowdState()));
        // The state's number picks the colour: 0 idle, 1 perfect, 2 crowd. The array must follow
        // the enum's order, and at() throws for a state beyond it.
        screeningRoomStateBg->SetColor(
            std::array{colorStateIdle, colorStatePerfect, colorStateCrowd}.at(ToInt(room.CrowdState())));
    } else {
        screeningRoomIndexText->SetText(Format("#{0}", room.ScreeningRoomIndex));
        screeningRoomIndexImage->SetSprite(Format("n{0}", room.ScreeningRoomIndex));
        lockedNameText->SetTerm(room.ScreeningRoomController->TbFacilityData->IDTName);
    }
}

void PellixScreeningRoomInfoPage::OnCreate() {
    CloseWith(closeBtn, Sparkle::Yes);
    scheduleBtn->OnClick(this, &PellixScreeningRoomInfoPage::OnScheduleClick);
    buildBtn->OnClick(this, &PellixScreeningRoomInfoPage::OnBuildClick);
    buildingBtn->OnClick(this, &PellixScreeningRoomInfoPage::OnBuildingClick);
    tagsController->onRoomChosen.Add(this, [this](int roomIndex) {
        PlayClickSound();
        SwitchToTargetScreeningRoom(roomIndex, true);
    });
    // Waits until the page has finished opening before the camera is limited to the UI. OnClose
    // brings the default rendering back.
    OnOpenComplete.Add(this, [] { PellixCameraController::Instance()->OnlyRenderUI(); });
}

void PellixScreeningRoomInfoPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    const auto rooms = PellixScreeningRoomsManager::Current->Rooms();
    std::vector<int> indices;
    for (const PellixScreeningRoomInfo& room : rooms) indices.push_back(room.ScreeningRoomIndex);
    tagsController->Load(indices);
    // A second pass over the rooms, because Load switches the dots off. A dot marks a room that is
    // not built yet, at level 0 or below, and whose conditions are met.
    for (const PellixScreeningRoomInfo& room : rooms) {
        const PellixFacilityController& body = *room.ScreeningRoomController;
        tagsController->SetRedDot(room.ScreeningRoomIndex, body.Level <= 0 && body.IsUpdateConditionEnough(false));
    }
    SwitchToTargetScreeningRoom(1, false);
    PageLinks::ShowInfoBar(false);
}

void PellixScreeningRoomInfoPage::OnClose() {
    PellixUIBasePage::OnClose();
    PageLinks::ShowInfoBar(true);
    PellixCameraController::Instance()->RenderDefault();
}

const PellixScreeningRoomInfo& PellixScreeningRoomInfoPage::SelectedRoom() const {
    return PellixScreeningRoomsManager::Current->ScreeningRoomInfos.at(selectScreeningRoomIndex);
}

void PellixScreeningRoomInfoPage::SwitchToTargetScreeningRoom(int roomIndex, bool glides) {
    // Stored first, since RefreshBottomBtn finds its room through this index.
    selectScreeningRoomIndex = roomIndex;
    tagsController->Show(roomIndex, glides);
    RefreshBottomBtn();
}

void PellixScreeningRoomInfoPage::RefreshBottomBtn() const {
    const PellixFacilityController& body = *SelectedRoom().ScreeningRoomController;
    const bool isBuilding = body.District->IsBuilding();
    // Construction in the district outranks the room's own state. Exactly one of the building
    // button, schedule button, build button and requirement pane is shown: a locked room with no
    // work going on gets the build button if its conditions are met, and the pane if not.
    const bool isPlot = !isBuilding && !SelectedRoom().IsUnlocked();
    const bool canBuild = isPlot && body.IsUpdateConditionEnough(false);
    buildingBtn->SetActive(isBuilding);
    scheduleBtn->SetActive(!isBuilding && !isPlot);
    buildBtn->SetActive(canBuild);
    // Hides the parent, so whatever stands beside the duration text goes with it.
    buildRequiredDurationText->Object().Parent()->SetActive(canBuild);
    requiredRateInfoPane->SetActive(isPlot && !canBuild);
    buildRequiredDurationText->SetText(PellixUIManager::GetCDStringRemoveZero(body.UpCostTime()));
    buildRequiredCashCountText->SetText(UpgradePrice::Of(body).ToText());
    buildRequiredRateValueText->SetText(body.UpRequireRank());
}

void PellixScreeningRoomInfoPage::OnScheduleClick() const {
    PlayClickSound();
    // The switch has to follow Open, because the editor's OnOpen selects the first unlocked room.
    PellixUIManager::Open<PellixMovieSchedulePage>(UIConfig::Instance()->MovieSchedulePage)
        ->SwitchToScreeningRoom(selectScreeningRoomIndex);
}

// This page knows neither the cash discount nor the builder limit.
void PellixScreeningRoomInfoPage::OnBuildClick() {
    AudioManager::PlaySound(AudioConfig::Instance()->UpgradeItem);
    const PellixFacilityController& body = *SelectedRoom().ScreeningRoomController;
    // The purchase is made first, as the argument, and its result is what the district starts
    // building with.
    body.District->Building(BuyNextLevel(body, CashDiscount::Ignore));
    ShowConstruction();
}

void PellixScreeningRoomInfoPage::OnBuildingClick() {
    PlayClickSound();
    ShowConstruction();
}

void PellixScreeningRoomInfoPage::ShowConstruction() {
    // Closing comes first, so that the default camera is back before the refit page opens and the
    // district page adjusts it. The selected index survives OnClose, which is why SelectedRoom
    // still works on the next line.
    OnClose();
    SelectedRoom().ScreeningRoomController->District->OpenRefitPage(false);
    DistrictPage::Shown()->BackUpCameraAfterFocus(DistrictPage::CameraBackUp::OffsetOnly);
}

}  // namespace Pellix
