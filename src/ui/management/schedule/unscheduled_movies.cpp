/*
 * Shows the page's list of waiting movies as a recycling list. Cells hold only a position and read
 * the movie and the selection from the page on each refresh, and a tap goes back to the page as
 * that position.
 */
#include "ui/management/schedule/unscheduled_movies.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "simulation/movies/movies_manager.h"
#include "ui/management/movies/movie_poster.h"
#include "ui/management/page_links.h"
#include "ui/management/schedule/movie_schedule_page.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieScheduleUnscheduledCellItem);
REGISTER_COMPONENT(PellixMovieScheduleUnscheduledPanelsController);

void PellixMovieScheduleUnscheduledCellItem::OnCreate() {
    movieCell->OnClick(this, [this] {
        PellixUIBasePage::PlayClickSound();
        page->OnUnscheduledItemClick(movieIndex);
    });
}

void PellixMovieScheduleUnscheduledCellItem::SetData(Ref<PellixMovieSchedulePage> schedulePage, int index) {
    page = schedulePage;
    movieIndex = index;
    RefreshCellView();
}

void PellixMovieScheduleUnscheduledCellItem::RefreshCellView() {
    // The position must still be in the list, or at() throws. When the list shrinks, LoadData
    // therefore has to run before cells are refreshed.
    const int movieId = page->UnscheduledMovieIds.at(movieIndex);
    poster->Show(movieId);
    playedMask->SetActive(MovieFacts(movieId).Show().IsTodayPlayed);
    // Read from the page each time, so moving the selection needs only a refresh of the visible
    // cells, not a reload.
    selectedMark->SetActive(movieId == page->SelectUnscheduledMovieId);
    qualityBuffText->SetText(PercentText(PellixMoviesManager::Instance()->GetQualityBuff(movieId)));
}

void PellixMovieScheduleUnscheduledPanelsController::OnCreate() {
    // Found before the list gets its source, because the cell count is taken from the page.
    page = Object().GetComponentInParent<PellixMovieSchedulePage>();
    list->SetSource(this);
    btn_getMovie->OnClick(this, [] {
        PellixUIBasePage::PlayClickSound();
        PageLinks::OpenShopForMovies();
    });
}

void PellixMovieScheduleUnscheduledPanelsController::LoadData() const {
    list->ReloadData();
    noUnscheduledMovieText->SetActive(page->UnscheduledMovieIds.empty());
}

int PellixMovieScheduleUnscheduledPanelsController::GetNumberOfCells(RecyclingList&) {
    return Count(page->UnscheduledMovieIds);
}

Ref<CellView> PellixMovieScheduleUnscheduledPanelsController::GetCellView(RecyclingList&, int index) {
    const auto cell = list->GetCellView<PellixMovieScheduleUnscheduledCellItem>(cellTemplate);
    cell->SetData(page, index);
    return cell;
}

}  // namespace Pellix
