/*
 * Fills a grid page from which one movie is taken for a slot. SetDiyMoveSlotInfo stores the
 * callback and builds the sorted list, ReloadData filters that into shownMovies, and the recycling
 * list then asks for lines, which hand their ids on to item views. The items keep no selection of
 * their own: they ask the page above them, and a tap goes up to Highlight, which stores the id and
 * refreshes the visible lines. The choice leaves through the callback, just before the page
 * closes.
 */
#include "ui/management/diy/diy_movie_select_page.h"
#include "ui/management/collection/collect_movie_info_page.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "framework/ui/ui_manager.h"
#include "simulation/collection/collect_manager.h"
#include "simulation/game/current.h"
#include "ui/management/diy/sort_type_choice_page.h"
#include "ui/management/movies/movie_poster.h"

namespace Pellix {
namespace {

bool IsOwned(int movieId) { return MovieFacts(movieId).Record().IsUnlocked; }

}  // namespace

// One movie on offer. Once tapped, it shows the buttons that describe it and take it.
class PellixDiySelectMovieInfoItem : public Component {
public:
    void SetData(int id) {
        movieId = id;
        poster->Show(id);
        poster->Find<Image>("movieIcon")->SetGrey(IsOwned(id) ? 0 : 1);
        paneLock->SetActive(!IsOwned(id));
        // Decided anew on each refresh, so highlighting one movie also hides the buttons of the
        // one chosen before.
        paneOnSelect->SetActive(id == Page().SelectedMovieId());
    }

private:
    void OnCreate() override {
        btnOk->OnClick(this, [this] { Page().Highlight(movieId); });
        btnCloseOnSelect->OnClick(this, [this] { Page().Highlight(0); });
        btnInfo->OnClick(this, [this] { Page().OnInfoClicked(); });
        btnSelect->OnClick(this, [this] { Page().OnSelectClicked(); });
    }
    // The item must sit below the page in the scene tree, since the result is dereferenced at
    // once.
    PellixDiyMovieSelectPage& Page() const { return *Object().GetComponentInParent<PellixDiyMovieSelectPage>(); }

    Ref<MoviePoster> poster;
    Ref<GameObject> paneLock, paneOnSelect;
    Ref<Button> btnOk, btnCloseOnSelect, btnInfo, btnSelect;
    FIELDS(poster, paneLock, paneOnSelect, btnOk, btnCloseOnSelect, btnInfo, btnSelect);
    int movieId = 0;
};

// A line of the grid.
class PellixDiySelectMovieGroupCellItem : public CellView {
public:
    // Keeps its own copy of the ids: the span belongs to the caller, and RefreshCellView reads
    // them again whenever the selection changes.
    void SetData(std::span<const int> movieIds) {
        ids.assign(movieIds.begin(), movieIds.end());
        RefreshCellView();
    }
    void RefreshCellView() override {
        // The last line can be short. With three views and one id, the first is filled and the
        // other two are hidden.
        for (int i = 0; i < Count(items); ++i) {
            items[i]->SetActive(i < Count(ids));
            if (i < Count(ids)) items[i]->SetData(ids[i]);
        }
    }

private:
    std::vector<Ref<PellixDiySelectMovieInfoItem>> items;
    FIELDS(items);
    std::vector<int> ids;
};

REGISTER_COMPONENT(PellixDiySelectMovieInfoItem);
REGISTER_COMPONENT(PellixDiySelectMovieGroupCellItem);
REGISTER_COMPONENT(PellixDiyMovieSelectPage);

void PellixDiyMovieSelectPage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    CloseWith(btnCloseBg);
    btnSort->OnClick(this, &PellixDiyMovieSelectPage::OnSortClicked);
    list->SetSource(this);
}

void PellixDiyMovieSelectPage::SetDiyMoveSlotInfo(MovieQualityType quality, Callback<int> onSelected) {
    selectedMovieId = 0;
    onMovieSelected = std::move(onSelected);
    PellixCollectManager::Instance()->UpdateUnlockCounts();
    PellixCollectManager::Instance()->SortMoviesListForCollect();
    movieList = PellixCollectManager::GetMovieSortListByQuality(quality);
    // False sorts before true, so movies not yet owned come first, each group by rising id: 3 and
    // 7 owned and 9 not gives 9, 3, 7.
    std::ranges::sort(movieList, {}, [](int id) { return std::pair(IsOwned(id), id); });
    ReloadData(ToInt(DiyMovieSortType::All));
}

// The index is both a DiyMovieSortType value and a position in sortTerms. Filtering starts from
// the full movieList each time, so one filter never narrows the result of another.
void PellixDiyMovieSelectPage::ReloadData(int index) {
    diyMovieSortType = DiyMovieSortType{index};
    textSort->SetTerm(sortTerms.at(index));
    shownMovies = movieList;
    if (diyMovieSortType != DiyMovieSortType::All)
        std::erase_if(shownMovies,
                      [this](int id) { return IsOwned(id) != (diyMovieSortType == DiyMovieSortType::Unlocked); });
    list->ReloadData();
}

void PellixDiyMovieSelectPage::Highlight(int movieId) {
    PlayClickSound();
    selectedMovieId = movieId;
    list->RefreshActiveCellViews();
}

void PellixDiyMovieSelectPage::OnInfoClicked() const {
    PlayClickSound();
    PellixCollectMovieInfoPage::Show(selectedMovieId, true);
}

void PellixDiyMovieSelectPage::OnSelectClicked() {
    PlayClickSound();
    onMovieSelected(selectedMovieId);
    OnClose();
}

void PellixDiyMovieSelectPage::OnSortClicked() {
    PlayClickSound();
    PellixUIManager::Open<PellixSortTypeChoicePage>(UIConfig::Instance()->DiyMovieSortPage)
        ->OnPageOpen(ToInt(diyMovieSortType), {this, &PellixDiyMovieSelectPage::ReloadData});
}

int PellixDiyMovieSelectPage::GetNumberOfCells(RecyclingList&) {
    // Rounds up, so a partly filled line counts: 7 movies at 3 to a line give (7 + 2) / 3 = 3
    // lines, and no movies give 0.
    return (Count(shownMovies) + Rules().MoviesInRow - 1) / Rules().MoviesInRow;
}

Ref<CellView> PellixDiyMovieSelectPage::GetCellView(RecyclingList&, int line) {
    const auto view = list->GetCellView<PellixDiySelectMovieGroupCellItem>(rowTemplate);
    const int first = line * Rules().MoviesInRow;
    view->SetData(std::span(shownMovies).subspan(first, std::min(Rules().MoviesInRow, Count(shownMovies) - first)));
    return view;
}

}  // namespace Pellix
