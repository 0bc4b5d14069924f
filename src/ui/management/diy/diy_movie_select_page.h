/*
 * Declares the page that offers a slot's movies, and the filter its grid is shown through;
 * SetDiyMoveSlotInfo has to be called before there is anything to show or a callback to report to.
 */
#pragma once

#include "data/config/enums.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// The numeric values index sortTerms and the buttons of the filter page, so the order has to match
// both.
enum class DiyMovieSortType { All, Locked, Unlocked };

// Chooses the movie for one slot of a pack, from all of the slot's quality, owned or not.
class PellixDiyMovieSelectPage : public PellixUIBasePage, public ListSource {
public:
    void SetDiyMoveSlotInfo(MovieQualityType quality, Callback<int> onSelected);
    // 0 clears the choice.
    void Highlight(int movieId);
    void OnInfoClicked() const;
    void OnSelectClicked();
    int SelectedMovieId() const { return selectedMovieId; }

private:
    void OnCreate() override;
    void ReloadData(int index);
    void OnSortClicked();
    int GetNumberOfCells(RecyclingList&) override;
    float GetCellViewSize(RecyclingList&, int) override { return list->MeasureCell(rowTemplate); }
    Ref<CellView> GetCellView(RecyclingList&, int line) override;

    Ref<Button> btnClose, btnCloseBg, btnSort;
    Ref<Text> textSort;
    Ref<RecyclingList> list;
    Template rowTemplate;
    std::vector<std::string> sortTerms;
    FIELDS(btnClose, btnCloseBg, btnSort, textSort, list, rowTemplate, sortTerms);

    DiyMovieSortType diyMovieSortType = DiyMovieSortType::All;
    // movieList holds all the candidates in order; shownMovies is the part that passes the filter,
    // and the one the grid reads.
    std::vector<int> movieList, shownMovies;
    Callback<int> onMovieSelected;
    int selectedMovieId = 0;
};

}  // namespace Pellix
