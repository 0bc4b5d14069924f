/*
 * Declares a cell for one waiting movie and the controller that feeds such cells to a recycling
 * list. The list drives the controller through the ListSource overrides, asking it for the number
 * of cells, their size and the cell for an index.
 */
#pragma once

#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

class MoviePoster;
class PellixMovieSchedulePage;

// A movie that waits for an hour in the time table.
class PellixMovieScheduleUnscheduledCellItem : public CellView {
public:
    void SetData(Ref<PellixMovieSchedulePage> schedulePage, int index);
    void RefreshCellView() override;

private:
    void OnCreate() override;

    Ref<Button> movieCell;
    Ref<MoviePoster> poster;
    Ref<GameObject> playedMask, selectedMark;
    Ref<Text> qualityBuffText;
    FIELDS(movieCell, poster, playedMask, selectedMark, qualityBuffText);

    // Neither of these is in FIELDS; they match the two arguments of SetData.
    Ref<PellixMovieSchedulePage> page;
    int movieIndex = 0;
};

// The shelf of those movies under the time table, with the way to more.
class PellixMovieScheduleUnscheduledPanelsController : public Component, public ListSource {
public:
    void LoadData() const;
    // Redraws through the list alone, without going through LoadData.
    void RefreshActiveCellViews() const { list->RefreshActiveCellViews(); }

    int GetNumberOfCells(RecyclingList&) override;
    // The index is ignored: the size is measured from the template, so cells of this list share
    // one size.
    float GetCellViewSize(RecyclingList&, int) override { return list->MeasureCell(cellTemplate); }
    Ref<CellView> GetCellView(RecyclingList&, int index) override;

private:
    void OnCreate() override;

    Ref<PellixMovieSchedulePage> page;
    Ref<RecyclingList> list;
    Template cellTemplate;
    Ref<GameObject> noUnscheduledMovieText;
    Ref<Button> btn_getMovie;
    FIELDS(list, cellTemplate, noUnscheduledMovieText, btn_getMovie);
};

}  // namespace Pellix
