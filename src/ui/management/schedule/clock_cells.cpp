/*
 * Fills one hour of a room's timetable and keeps its played state in step with the game clock.
 * SetData looks up the scheduled movie and then calls the OnShown hook, while OnUpdate compares
 * the saved time with the last one shown and redraws only on a change. The editor's cell uses the
 * hook for its hints and effect, and passes taps on to its page.
 */
#include "ui/management/schedule/clock_cells.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/text/format.h"
#include "engine/ui/ui.h"
#include "simulation/game/current.h"
#include "simulation/game/game_time_manager.h"
#include "simulation/movies/movies_manager.h"
#include "ui/management/movies/movie_poster.h"
#include "ui/management/schedule/movie_schedule_page.h"

namespace Pellix {

REGISTER_COMPONENT(PellixScreeningRoomClockCellItem);
REGISTER_COMPONENT(PellixPellixMovieScheduleClockCellItem);

void PellixScreeningRoomClockCellItem::SetData(int roomIndex, int hour) {
    // Read before movieId is overwritten. A new cell starts at -1, so its first movie counts as
    // newly filled too.
    const bool wasEmpty = movieId <= 0;
    clock = hour;
    movieId = PellixMoviesManager::Instance()->GetScheduledMovie(roomIndex, hour);
    poster->SetActive(movieId > 0);
    emptyHour->SetActive(movieId <= 0);
    if (movieId > 0) poster->Show(movieId);
    clockText->SetText(Format("{0:D2}:00", hour));
    // No clock shows -1, so the next OnUpdate redraws the cell even within the same minute.
    shownHour = shownMinute = -1;
    OnShown(wasEmpty && movieId > 0);
}

void PellixScreeningRoomClockCellItem::OnUpdate() {
    const RecordData& record = SaveRecord();
    if (record.GameHour == shownHour && record.GameMinute == shownMinute) return;
    shownHour = record.GameHour;
    shownMinute = record.GameMinute;
    FollowClock(shownHour, shownMinute);
}

void PellixScreeningRoomClockCellItem::FollowClock(int hour, int minute) const {
    const bool isNow = hour == clock;
    const bool isPlayed = movieId > 0 && MovieFacts(movieId).Show().IsTodayPlayed;
    // The cast keeps the fraction: with 60 minutes to the hour, minute 15 gives 0.25. Other hours
    // get 1, so a played one is masked in full.
    const float elapsed = isNow ? static_cast<float>(minute) / PellixGameTimeManager::kMinutesPerHour : 1;
    playedIcon->SetActive(isPlayed);
    playedMask->SetActive(isPlayed || (isNow && movieId > 0));
    playedMask->SetFillAmount(elapsed);
    timePointer->SetActive(isNow);
    if (isNow) timePointer->SetAnchoredPosition({elapsed * GetComponent<RectTransform>()->Width(), 0});
}

void PellixPellixMovieScheduleClockCellItem::OnCreate() {
    GetComponent<Button>()->OnClick(this, [this] {
        PellixUIBasePage::PlayClickSound();
        page->OnClockItemClick(clock);
    });
}

void PellixPellixMovieScheduleClockCellItem::OnShown(bool isNewlyFilled) {
    // The click handler uses this page, so a cell must be shown before it can be tapped.
    page = Object().GetComponentInParent<PellixMovieSchedulePage>();
    const bool isHoldingMovie = page->SelectUnscheduledMovieId > 0;
    addHint->SetActive(isHoldingMovie && movieId <= 0);
    removeHint->SetActive(isHoldingMovie && movieId > 0);
    if (movieId > 0) masteryIcon->SetGrey(PellixMoviesManager::Instance()->IsOnEliteRoom(movieId) ? 0 : 1);
    if (isNewlyFilled) setEffect->Play("Auto_set");
}

}  // namespace Pellix
