/*
 * Shows one panel for each loaded room and turns tabs, arrows and swipes into requests for a room
 * number. The requests go out through onRoomChosen, and the view moves only when the listener
 * answers with Show. Load has to come first, since Show and Step work on positions in its list.
 * Those positions differ from room numbers as soon as a room is left out.
 */
#include "ui/management/schedule/room_strip.h"

#include "data/config/cinema_rows.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "ui/management/schedule/clock_cells.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieScheduleClockPanel);
REGISTER_COMPONENT(RoomStrip);

void PellixMovieScheduleClockPanel::SetData(int roomIndex) {
    screeningRoomIndex = roomIndex;
    // Looked up once and kept when the panel is reused for another room. A cell's place in this
    // list is its hour, so the children must stand in the order of the day.
    if (clockCells.empty())
        clockCells = Object().GetComponentsInChildren<PellixScreeningRoomClockCellItem>(Inactive::Include);
    RefreshCellView();
}

const PellixScreeningRoomInfo& PellixMovieScheduleClockPanel::Room() const {
    return PellixScreeningRoomsManager::Current->ScreeningRoomInfos.at(screeningRoomIndex);
}

void PellixMovieScheduleClockPanel::RefreshCellView() {
    for (int hour = 0; hour < Count(clockCells); ++hour) clockCells[hour]->SetData(screeningRoomIndex, hour);
    screeningRoomNameText->SetTerm(Room().ScreeningRoomController->TbFacilityData->IDTName);
    screeningRoomTicketPriceText->SetText(PellixUIManager::GetCNLangugeNum(Room().TicketPrice()));
    screeningRoomDailyIncomeText->SetText(PellixUIManager::GetCNLangugeNum(Room().EstimateDailyIncome()));
}

void RoomStrip::OnCreate() {
    list->SetSource(this);
    lastRoomBtn->OnClick(this, [this] { Step(-1); });
    nextRoomBtn->OnClick(this, [this] { Step(1); });
    for (int tab = 0; tab < Count(tagBtns); ++tab) tagBtns[tab]->OnClick(this, [this, tab] { onRoomChosen(tab + 1); });
}

void RoomStrip::Load(std::vector<int> roomIndices) {
    rooms = std::move(roomIndices);
    for (int room = 1; const Ref<Button>& tab : tagBtns) {
        // Worked out before room moves on in the next statement. With five rooms in the cinema,
        // tabs six and up are hidden.
        const bool hasPanel = std::ranges::count(rooms, room) > 0;
        tab->SetActive(room++ <= PellixScreeningRoomsManager::Current->ScreeningRoomCount());
        tab->SetInteractable(hasPanel);
        tab->Find("index")->SetActive(hasPanel);
        tab->Find("Image")->SetActive(!hasPanel);
        tab->Find("reddot")->SetActive(false);
    }
    list->ReloadData();
}

void RoomStrip::Show(int roomIndex, bool glides) {
    // Turns a room number into a position: in {1, 3, 4}, room 3 is at 1. A room that was not
    // loaded gives a position past the end, and at() then throws in the navigation refresh.
    selectBtnIndex = static_cast<int>(std::ranges::find(rooms, roomIndex) - rooms.begin());
    RefreshScreeningRoomNavigation();
    list->JumpToDataIndex(selectBtnIndex,
                          {.easing = snapTweenType, .duration = glides ? snapTweenTime : 0, .onComplete = {}});
}

void RoomStrip::RefreshScreeningRoomNavigation() const {
    for (int room = 1; const Ref<Button>& tab : tagBtns) {
        const TabLook& look = room++ == rooms.at(selectBtnIndex) ? selectedTab : otherTab;
        tab->GetImage()->SetSprite(look.sprite);
        tab->GetRect().SetSize(look.size);
        const Ref<Text> number = tab->Find<Text>("index");
        number->SetFontSize(look.fontSize);
        number->SetColor(look.color);
    }
    lastRoomBtn->SetActive(selectBtnIndex > 0);
    nextRoomBtn->SetActive(selectBtnIndex < Count(rooms) - 1);
}

// Tabs are numbered by room from 1, whether or not the room has a panel.
void RoomStrip::SetRedDot(int roomIndex, bool on) const { tagBtns.at(roomIndex - 1)->Find("reddot")->SetActive(on); }

void RoomStrip::Step(int positions) const {
    // With rooms {1, 3, 4} and room 3 in view, a step of 1 asks for room 4. At the ends the clamp
    // asks for the current room again.
    onRoomChosen(rooms.at(std::clamp(selectBtnIndex + positions, 0, Count(rooms) - 1)));
}

void RoomStrip::OnEndDrag(const PointerEvent& event) {
    const float travel = event.position.x - event.pressPosition.x;
    // Dragging left gives a negative travel and leads to the next room. A drag that began while
    // the list was still gliding is ignored.
    if (isSwiping && travel != 0) Step(travel < 0 ? 1 : -1);
}

Ref<CellView> RoomStrip::GetCellView(RecyclingList&, int position) {
    const auto panel = list->GetCellView<PellixMovieScheduleClockPanel>(panelTemplate);
    panel->SetData(rooms.at(position));
    return panel;
}

}  // namespace Pellix
