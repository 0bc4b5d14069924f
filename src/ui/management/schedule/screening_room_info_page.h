/*
 * Declares a room panel with an unlocked and a locked look, and the page that shows these panels
 * in a RoomStrip with one set of buttons for the room in view.
 */
#pragma once

#include "framework/ui/ui_base_page.h"
#include "ui/management/schedule/room_strip.h"

namespace Pellix {

// A room's day with how full it runs, or its number while it is locked.
class PellixScreeningRoomInfoPanel : public PellixMovieScheduleClockPanel {
public:
    // Leaves the hours and prices to the base class, and calls it only for an unlocked room.
    void RefreshCellView() override;

private:
    // Each refresh turns one of these on and the other off.
    Ref<GameObject> unlocked, locked;
    Ref<Text> screeningRoomStateText, screeningRoomIndexText, lockedNameText;
    Ref<Image> screeningRoomStateBg, screeningRoomIndexImage;
    Color colorStateIdle, colorStatePerfect, colorStateCrowd;
    FIELDS(unlocked, locked, screeningRoomStateText, screeningRoomIndexText, lockedNameText, screeningRoomStateBg,
           screeningRoomIndexImage, colorStateIdle, colorStatePerfect, colorStateCrowd);
};

// An overview of all the cinema's rooms, from which they are scheduled or built.
class PellixScreeningRoomInfoPage : public PellixUIBasePage {
public:
    void OnOpen() override;
    void OnClose() override;

private:
    void OnCreate() override;
    void SwitchToTargetScreeningRoom(int roomIndex, bool glides);
    void RefreshBottomBtn() const;
    void OnScheduleClick() const;
    void OnBuildClick();
    void OnBuildingClick();
    void ShowConstruction();
    // Looks the room up in the manager on each call, so the page keeps no copy that could go
    // stale.
    const PellixScreeningRoomInfo& SelectedRoom() const;

    Ref<RoomStrip> tagsController;
    Ref<Button> closeBtn, scheduleBtn, buildingBtn, buildBtn;
    Ref<Text> buildRequiredCashCountText, buildRequiredDurationText, buildRequiredRateValueText;
    Ref<GameObject> requiredRateInfoPane;
    FIELDS(tagsController, closeBtn, scheduleBtn, buildingBtn, buildBtn, buildRequiredCashCountText,
           buildRequiredDurationText, buildRequiredRateValueText, requiredRateInfoPane);

    // A room number counted from 1, not a position in the strip. It must be a valid index into the
    // manager's ScreeningRoomInfos.
    int selectScreeningRoomIndex = 1;
};

}  // namespace Pellix
