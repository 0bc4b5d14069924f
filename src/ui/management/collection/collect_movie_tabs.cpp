/*
 * Turns the collection book's movies into one flat run of rows and feeds it to a recycling list.
 * Opening a tab refreshes the manager's counts and order, then ReloadData has the subclass fill
 * `datas` through AddGroup, after which the list asks for the number, size and cell of rows by
 * index. The base handles the rows and the shop button; the two subclasses choose which groups to
 * show and when there is nothing left to get.
 */
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "ui/management/collection/collect_movie_cells.h"
#include "ui/management/collection/collect_movie_sort_page.h"
#include "ui/management/collection/collect_page.h"

namespace Pellix {
namespace {

PellixCollectManager& Book() { return *PellixCollectManager::Instance(); }

}  // namespace

// Groups of movies, over a button that leads to the shop for as long as there is more to get.
class CollectMovieTab : public CollectTab {
public:
    void OnPageOpen() override {
        Book().UpdateUnlockCounts();
        Book().SortMoviesListForCollect();
        ReloadData();
    }

    void ReloadData() {
        // AddGroups only appends, so without this a second load would repeat the groups. The sort
        // page's callback comes straight here, using the counts and order that OnPageOpen left.
        datas.clear();
        AddGroups();
        recyclingList->ReloadData();
        btnGo->SetActive(HasMoreToGet());
        btnMax->SetActive(!HasMoreToGet());
    }

protected:
    void OnCreate() override {
        CollectTab::OnCreate();
        btnGo->OnClick(this, [] {
            PellixUIBasePage::PlayClickSound();
            PellixUIManager::Close(UIConfig::Instance()->CollectPage);
            PellixUIManager::Open(UIConfig::Instance()->ShopPage, true);
            AnalyticsUtil::OnShopEnter("collect");
        });
    }

    void AddGroup(const std::vector<int>& ids, PellixCollectMovieType kind) {
        datas.push_back({&headTemplate, kind, {}});
        for (int i = 0; i < Count(ids); ++i) {
            // A row opens at each multiple of MoviesInRow: with 3 to a row, 7 ids give rows of 3,
            // 3 and 1, which makes five entries with head and end. Since i = 0 opens a row,
            // `back()` is never the head. No ids leave just head and end.
            if (i % Rules().MoviesInRow == 0) datas.push_back({&itemGroupTemplate, kind, {}});
            datas.back().ids.push_back(ids[i]);
        }
        datas.push_back({&endTemplate, kind, {}});
    }
    void AddQuality(PellixCollectMovieType kind) {
        AddGroup(PellixCollectManager::GetMovieSortListByQuality(QualityOfGroup(kind)), kind);
    }

private:
    virtual void AddGroups() = 0;
    virtual bool HasMoreToGet() const = 0;

    int GetNumberOfCells(RecyclingList&) override { return Count(datas); }
    float GetCellViewSize(RecyclingList& list, int index) override {
        return list.MeasureCell(*datas[index].cellTemplate);
    }
    Ref<CellView> GetCellView(RecyclingList& list, int index) override {
        const auto cell = list.GetCellView<PellixCollectMovieCellItem>(*datas[index].cellTemplate);
        cell->SetData(datas[index]);
        return cell;
    }

    Ref<Button> btnGo;
    Ref<GameObject> btnMax;
    Template headTemplate, itemGroupTemplate, endTemplate;
    FIELDS(btnGo, btnMax, headTemplate, itemGroupTemplate, endTemplate);

    // Each entry points at a template member of this tab, and the list's indexes are places in
    // here, so a change must be followed by a reload of the list.
    std::vector<PellixCollectMovieData> datas;
};

// The movies from C to S, grouped as the player has chosen.
class PellixCollectPageMovies : public CollectMovieTab {
    void OnCreate() override {
        CollectMovieTab::OnCreate();
        btnSort->OnClick(this, [this] {
            PellixUIBasePage::PlayClickSound();
            PellixUIManager::Open<PellixCollectMovieSortPage>(UIConfig::Instance()->CollectMovieSortPage)
                ->SetCallback({this, [this] { ReloadData(); }});
        });
    }

    void AddGroups() override {
        using enum CollectMovieSortType;
        // A quality gives one group; Unlocked gives two, the player's movies and then the rest.
        if (Book().collectMovieSortType != Unlocked) return AddQuality(Book().collectMovieSortType);
        AddGroup(Book().GetUnlockedMoviesCBAS(), Unlocked);
        AddGroup(Book().GetLockedMoviesCBAS(), Locked);
    }
    bool HasMoreToGet() const override { return Book().HasCBASMoviesNotMax(); }

    Ref<Button> btnSort;
    FIELDS(btnSort);
};

// The S+ movies.
class PellixCollectPageMovieSPlus : public CollectMovieTab {
    void AddGroups() override { AddQuality(PellixCollectMovieType::SPlus); }
    bool HasMoreToGet() const override { return Book().HasSPlusMoviesNotMax(); }
};

REGISTER_COMPONENT(CollectMovieTab);
REGISTER_COMPONENT(PellixCollectPageMovies);
REGISTER_COMPONENT(PellixCollectPageMovieSPlus);

}  // namespace Pellix
