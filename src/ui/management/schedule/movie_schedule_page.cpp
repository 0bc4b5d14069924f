/*
 * Edits the timetable of one room at a time, using a shelf of movies that have no room yet. A tap
 * on the shelf chooses a movie, a tap on an hour places or removes one, and the bulk actions do
 * the same over the whole day. Each of these edits ends in SaveTables, which stores the result and
 * calls RefreshMovies to rebuild the shelf, the panels and the red dots. The cells read the shelf
 * list and the selection straight from this page, so both must be current before a redraw.
 */
#include "ui/management/schedule/movie_schedule_page.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/language/script_localization.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "progression/tasks/task_manager.h"
#include "simulation/game/current.h"
#include "simulation/game/game_time_manager.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "ui/management/movies/movie_poster.h"
#include "ui/management/page_links.h"
#include "ui/management/schedule/room_strip.h"
#include "ui/management/schedule/unscheduled_movies.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieSchedulePage);

namespace {

constexpr int kHoursPerDay = PellixGameTimeManager::kHoursPerDay;
constexpr int kHoursPerBand = 6;

PellixMoviesManager& Movies() { return *PellixMoviesManager::Instance(); }

MovieMasteryType BandOf(int clock) {
    // Counts bands up from Morning: hour 5 gives 5 / 6 = 0 and stays there, hour 13 gives 2 and
    // lands two values later. The bands must therefore be consecutive enumerators in the order of
    // the day.
    return static_cast<MovieMasteryType>(ToInt(MovieMasteryType::Morning) + clock / kHoursPerBand);
}

// The higher bonus in whole per cent, then the higher quality, then the lower id.
auto ShelfOrder(int movieId) {
    // Negated so that an ascending sort puts the highest first. A bonus of 0.258 is cut to 25 and
    // ties with 0.25, which leaves the choice to quality.
    return std::tuple(-TruncToInt(Movies().GetQualityBuff(movieId) * 100), -MovieFacts(movieId).Row().QualityId,
                      movieId);
}

std::vector<int> UnscheduledMovies(MovieMasteryType filter) {
    std::vector<int> ids;
    for (const int id : Movies().UnlockedMovieIds)
        if (MovieFacts(id).Show().ScreeningRoomIndex <= 0) ids.push_back(id);
    if (filter != MovieMasteryType::None) ids = Movies().GetEliteMovieIds(ids, filter);
    // Sorting comes last, so the order doesn't depend on how the filter returns its ids.
    std::ranges::sort(ids, {}, ShelfOrder);
    return ids;
}

}  // namespace

void PellixMovieSchedulePage::OnCreate() {
    CloseWith(closeBtn, Sparkle::Yes);
    for (const Ref<Button>& button : {LoadBtn, unloadBtn, applyBtn, btn_Description})
        button->OnClick(this, [] { PlayClickSound(); });
    // The sound is attached in the loop above; this second handler does the work, and only once
    // the player has confirmed.
    LoadBtn->OnClick(this, [this] {
        PageLinks::Confirm(ScriptLocalization::Movie_Text_IsSetAll(), {this, &PellixMovieSchedulePage::LoadAll});
    });
    unloadBtn->OnClick(this, [this] {
        PageLinks::Confirm(ScriptLocalization::Movie_Text_IsClear(), {this, &PellixMovieSchedulePage::UnloadAll});
    });
    applyBtn->OnClick(this, &PellixMovieSchedulePage::OnApplyClick);
    btn_Description->OnClick(this, [] { PellixUIManager::Open(UIConfig::Instance()->PellixMovieScheduleDescription); });
    // A button's position is taken as the MovieMasteryType number, so the list must keep the
    // enum's order.
    for (int id = 0; id < Count(masteryButtons); ++id)
        masteryButtons[id]->OnClick(this, [this, id] {
            PlayClickSound();
            SelectMastery(id);
        });
    rooms->onRoomChosen.Add(this, &PellixMovieSchedulePage::OnScreeningRoomClick);
}

void PellixMovieSchedulePage::OnOpen() {
    PellixUIBasePage::OnOpen();
    UnlockedScreeningRoomIndex.clear();
    for (const PellixScreeningRoomInfo& room : PellixScreeningRoomsManager::Current->Rooms())
        if (room.IsUnlocked()) UnlockedScreeningRoomIndex.push_back(room.ScreeningRoomIndex);
    SelectUnscheduledMovieId = kNoMovie;
    // Load goes before Show, which looks the room up among the loaded ones. At least one room must
    // be unlocked, or at(0) below throws.
    rooms->Load(UnlockedScreeningRoomIndex);
    SelectScreeningRoomIndex = UnlockedScreeningRoomIndex.at(0);
    rooms->Show(SelectScreeningRoomIndex, false);
    // Also makes the first RefreshMovies call, so the room has to be chosen by now. The red dots
    // that Load switched off are set again there.
    SelectMastery(ToInt(MovieMasteryType::None));
    PellixUIManager::Open(UIConfig::Instance()->MainInfoBarPage);
}

void PellixMovieSchedulePage::OnClose() {
    PellixUIBasePage::OnClose();
    PageLinks::ShowInfoBar(true);
}

void PellixMovieSchedulePage::OnCloseClick() {
    PellixUIBasePage::OnCloseClick();
    PellixCameraController::Instance()->RenderDefault();
    PageLinks::CheckReport();
}

void PellixMovieSchedulePage::OnApplyClick() {
    OnCloseClick();
    Messenger<>::Broadcast("OnMovieInfoFresh");
    PellixRecordManager::Instance()->Save();
}

void PellixMovieSchedulePage::OnScreeningRoomClick(int screeningRoomIndex) {
    // Arrows and swipes that are clamped at either end of the strip ask for the room already in
    // view, and stop here without a sound.
    if (screeningRoomIndex == SelectScreeningRoomIndex) return;
    PlayClickSound();
    SwitchToScreeningRoom(screeningRoomIndex);
}

void PellixMovieSchedulePage::SwitchToScreeningRoom(int screeningRoomIndex) {
    const bool isUnlocked = std::ranges::count(UnlockedScreeningRoomIndex, screeningRoomIndex) > 0;
    SelectScreeningRoomIndex = isUnlocked ? screeningRoomIndex : UnlockedScreeningRoomIndex.at(0);
    rooms->Show(SelectScreeningRoomIndex);
    RefreshMovies();
}

void PellixMovieSchedulePage::SelectMastery(int id) {
    ShowChosenTab(masteryButtons, id);
    _curSelectMateryType = static_cast<MovieMasteryType>(id);
    SelectUnscheduledMovieId = kNoMovie;
    RefreshMovies();
}

void PellixMovieSchedulePage::OnUnscheduledItemClick(int movieIndex) {
    const int movieId = UnscheduledMovieIds.at(movieIndex);
    // A second tap on the same movie drops the choice. The room panels are redrawn as well,
    // because their add and remove hints depend on it.
    SelectUnscheduledMovieId = movieId == SelectUnscheduledMovieId ? kNoMovie : movieId;
    rooms->RefreshPanels();
    shelf->RefreshActiveCellViews();
}

int PellixMovieSchedulePage::MovieAt(int clock) const {
    return Movies().GetScheduledMovie(SelectScreeningRoomIndex, clock);
}

void PellixMovieSchedulePage::Place(int clock, int movieId) const {
    Movies().ScheduleMovie(SelectScreeningRoomIndex, clock, movieId);
}

// A filled hour is emptied, never swapped.
void PellixMovieSchedulePage::OnClockItemClick(int clock) {
    if (MovieAt(clock) > 0)
        Place(clock, kNoMovie);
    else if (SelectUnscheduledMovieId > 0)
        Place(clock, SelectUnscheduledMovieId);
    SaveTables();
}

void PellixMovieSchedulePage::LoadAll() {
    if (UnscheduledMovieIds.empty()) return;
    // A copy, so that placed movies can be struck off while the shelf's own list stays as it is
    // until RefreshMovies.
    std::vector<int> waiting = UnscheduledMovieIds;
    for (int clock = 0; clock < kHoursPerDay; ++clock) {
        // The list is sorted best first, so the first movie of the hour's band is the best one
        // left. For hour 7 that is the first whose mastery is one step after Morning. Only movies
        // that pass the chosen tab are on the list.
        const auto best =
            std::ranges::find(waiting, BandOf(clock), [](int id) { return MovieFacts(id).Row().MasteryEnum; });
        // Filled hours keep their movie, and an hour without a match stays empty.
        if (MovieAt(clock) > 0 || best == waiting.end()) continue;
        Place(clock, *best);
        // This invalidates best, which is looked up afresh for the next hour.
        waiting.erase(best);
    }
    SaveTables();
}

void PellixMovieSchedulePage::UnloadAll() {
    // Clears the selected room only; the other rooms keep their tables.
    for (int clock = 0; clock < kHoursPerDay; ++clock)
        if (MovieAt(clock) > 0) Place(clock, kNoMovie);
    SaveTables();
}

void PellixMovieSchedulePage::SaveTables() {
    Movies().SortingMovies();
    Messenger<>::Broadcast("OnMovieInfoFresh");
    PellixRecordManager::Instance()->Save();
    // Runs after the tables have changed, because the shelf is rebuilt from the movies that still
    // have no room.
    RefreshMovies();
    PellixTaskManager::Current->CheckShowTaskPopUp(DistrictType::None, FacilityType::None);
}

void PellixMovieSchedulePage::RefreshMovies() {
    // The list comes first: the shelf takes its length and its movies from it, and the selection
    // is checked against it.
    UnscheduledMovieIds = UnscheduledMovies(_curSelectMateryType);
    // A movie that is no longer on the shelf must not stay chosen, or the next tap on an empty
    // hour would place it.
    if (std::ranges::count(UnscheduledMovieIds, SelectUnscheduledMovieId) == 0) SelectUnscheduledMovieId = kNoMovie;
    shelf->LoadData();
    rooms->RefreshPanels();
    RefreshRedDot();
}

void PellixMovieSchedulePage::RefreshRedDot() const {
    for (const int index : UnlockedScreeningRoomIndex) {
        const PellixScreeningRoomInfo& room = PellixScreeningRoomsManager::Current->ScreeningRoomInfos.at(index);
        // A dot needs both an empty timetable and a movie on the shelf to put in it.
        rooms->SetRedDot(index, room.ScheduledMovieCount() == 0 && !UnscheduledMovieIds.empty());
    }
}

}  // namespace Pellix
