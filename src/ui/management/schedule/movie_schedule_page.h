#pragma once

#include <vector>

#include "data/config/enums.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixMovieScheduleUnscheduledPanelsController;
class RoomStrip;

// The time table's editor: pick a movie from the shelf, then tap an hour. Every edit is saved at once.
class PellixMovieSchedulePage : public PellixUIBasePage {
public:
    static constexpr int kNoMovie = -1;

    void OnOpen() override;
    void OnClose() override;
    void OnCloseClick() override;

    // A room that is still locked gives the first one.
    void SwitchToScreeningRoom(int screeningRoomIndex);
    void OnClockItemClick(int clock);
    void OnUnscheduledItemClick(int movieIndex);
    // Takes a MovieMasteryType's number; None lets every movie through.
    void SelectMastery(int id);

    // The shelf, best first.
    std::vector<int> UnscheduledMovieIds;
    int SelectUnscheduledMovieId = kNoMovie;

private:
    void OnCreate() override;
    void OnScreeningRoomClick(int screeningRoomIndex);
    void OnApplyClick();
    void LoadAll();
    void UnloadAll();

    int MovieAt(int clock) const;
    void Place(int clock, int movieId) const;
    void SaveTables();
    void RefreshMovies();
    void RefreshRedDot() const;

    Ref<RoomStrip> rooms;
    Ref<PellixMovieScheduleUnscheduledPanelsController> shelf;
    std::vector<Ref<Button>> masteryButtons;
    Ref<Button> closeBtn, unloadBtn, LoadBtn, applyBtn, btn_Description;
    FIELDS(rooms, shelf, masteryButtons, closeBtn, unloadBtn, LoadBtn, applyBtn, btn_Description);

    std::vector<int> UnlockedScreeningRoomIndex;
    int SelectScreeningRoomIndex = 1;
    MovieMasteryType _curSelectMateryType = MovieMasteryType::None;
};

}  // namespace Pellix
