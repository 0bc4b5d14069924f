/*
 * Draws the movie selection held by the movies manager as a grid in a recycled list. The list asks
 * the controller for a number of rows and then for the views of rows; a row turns its first index
 * into movies and hands one to each cell it can fill. Owned and locked movies sit in two lists
 * that are read here as one run of indices.
 */
#include "ui/management/movies/movie_list_cells.h"

#include "data/settings/ui_config.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/movies/movies_manager.h"
#include "ui/management/movies/movie_list_page.h"
#include "ui/management/movies/movie_poster.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieListCellItem);
REGISTER_COMPONENT(PellixMovieListCellRow);
REGISTER_COMPONENT(PellixMovieListScrollerController);

namespace {

const PellixMoviesManager& Movies() { return *PellixMoviesManager::Instance(); }

int SelectionSize() { return Count(Movies().SelectUnlockedMoviesIds) + Count(Movies().SelectLockedMovieIds); }

// Owned movies come first: with 4 owned and 3 locked, index 5 is locked entry 1. The index must be
// below SelectionSize().
int SelectedMovieAt(int index) {
    const int owned = Count(Movies().SelectUnlockedMoviesIds);
    return index < owned ? Movies().SelectUnlockedMoviesIds[index] : Movies().SelectLockedMovieIds[index - owned];
}

}  // namespace

void PellixMovieListCellItem::OnCreate() {
    movieBtn->OnClick(this, [this] {
        PellixUIBasePage::PlayClickSound();
        // movieId is read at the tap, not when the handler is bound, because the cell may have
        // been given another movie since.
        if (!MovieFacts(movieId).Record().IsUnlocked) return;
        PellixMovieListPage::SelectMovieId = movieId;
        PellixUIManager::Open(UIConfig::Instance()->MovieInfoPage);
    });
}

void PellixMovieListCellItem::SetData(int id) {
    movieId = id;
    const MovieFacts movie(id);
    const bool isOwned = movie.Record().IsUnlocked;
    poster->Show(id);
    stars->Show(movie.Record().Level);
    movieNameText->SetTerm(movie.Row().IdtName);
    lockedTip->SetActive(!isOwned);
    onTimeTableTip->SetActive(isOwned && movie.Show().ScreeningRoomIndex > 0);
    upgradeTip->SetActive(isOwned && movie.Record().CanUpgrade());
}

void PellixMovieListCellItem::OnUpdate() {
    // A pulseScale of 1.2 gives a scale of 1.1 when the shared position is 0.5.
    upgradeTip->SetLocalScale(std::lerp(1.0f, pulseScale, PellixMovieListScrollerController::UpdateTipAnimPosition));
}

void PellixMovieListCellRow::SetData(int firstIndex) {
    startIndex = firstIndex;
    RefreshCellView();
}

void PellixMovieListCellRow::RefreshCellView() {
    int index = startIndex;
    for (const auto& cell : movieListCellItems) {
        // index stops advancing at the end of the selection, so the rest of the row is hidden too.
        cell->SetActive(index < SelectionSize());
        if (cell->IsActiveSelf()) cell->SetData(SelectedMovieAt(index++));
    }
}

void PellixMovieListScrollerController::OnCreate() {
    GetComponent<RecyclingList>()->SetSource(this);
    Tweens::Float(this, 0, 1, updateTipAnimDuration, [](float position) { UpdateTipAnimPosition = position; })
        .SetEase(Easing::InOutSine)
        .SetYoyo();
}

void PellixMovieListScrollerController::LoadData() const {
    GetComponent<RecyclingList>()->ReloadData();
    desc->SetActive(SelectionSize() == 0);
}

int PellixMovieListScrollerController::GetNumberOfCells(RecyclingList&) {
    // Rounds up so that a part-filled row counts: 7 movies at 3 to a row give (7 + 2) / 3 = 3.
    return (SelectionSize() + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

Ref<CellView> PellixMovieListScrollerController::GetCellView(RecyclingList& list, int row) {
    const auto view = list.GetCellView<PellixMovieListCellRow>(rowTemplate);
    view->SetData(row * numberOfCellsPerRow);
    return view;
}

}  // namespace Pellix
