#pragma once

#include <vector>

#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

class MoviePoster;
class MovieStars;

// One movie of the grid. A tap on an owned one opens its page.
class PellixMovieListCellItem : public Component {
public:
    void SetData(int id);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Button> movieBtn;
    Ref<MoviePoster> poster;
    Ref<MovieStars> stars;
    Ref<Text> movieNameText;
    Ref<GameObject> onTimeTableTip, upgradeTip, lockedTip;
    float pulseScale = 1;
    FIELDS(movieBtn, poster, stars, movieNameText, onTimeTableTip, upgradeTip, lockedTip, pulseScale);

    int movieId = 0;
};

// A row of those cells.
class PellixMovieListCellRow : public CellView {
public:
    void SetData(int firstIndex);
    void RefreshCellView() override;

private:
    std::vector<Ref<PellixMovieListCellItem>> movieListCellItems;
    FIELDS(movieListCellItems);

    int startIndex = 0;
};

// Fills the list on its object with the movies manager's selection: the owned movies, then the locked ones.
class PellixMovieListScrollerController : public Component, public ListSource {
public:
    void LoadData() const;
    void RefreshActiveCellViews() const { GetComponent<RecyclingList>()->RefreshActiveCellViews(); }

    int GetNumberOfCells(RecyclingList&) override;
    float GetCellViewSize(RecyclingList& list, int) override { return list.MeasureCell(rowTemplate); }
    Ref<CellView> GetCellView(RecyclingList& list, int row) override;

    // From 0 to 1 and back. All upgrade marks follow it, so that recycled cells pulse in step.
    static inline float UpdateTipAnimPosition = 0;

private:
    void OnCreate() override;

    int numberOfCellsPerRow = 3;
    float updateTipAnimDuration = 0.6f;
    Template rowTemplate;
    Ref<GameObject> desc;
    FIELDS(numberOfCellsPerRow, updateTipAnimDuration, rowTemplate, desc);
};

}  // namespace Pellix
