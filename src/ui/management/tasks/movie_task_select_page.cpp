/*
 * Lets the player fill a task's slots by hand or all at once. Choosing a slot loads the movies
 * that meet its quality and level, cut into lines for the grid, and choosing a movie stores it
 * through the manager and redraws slots and grid. The page, its task row and the grid lines share
 * one task object, so a redraw is enough to show a change. Filling all at once also starts the
 * task when it is ready, and then closes the page.
 */
#include "ui/management/tasks/movie_task_select_page.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/click_binding.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "store/shop/shop_page.h"
#include "tutorial/ui_guide_targets.h"
#include "ui/management/movies/movie_poster.h"
#include "ui/management/tasks/movie_task_cell_item.h"
#include "ui/management/tasks/movie_task_manager.h"
#include "ui/management/tasks/movie_task_page.h"
#include "ui/management/tasks/movie_task_refresh_pop.h"
#include "ui/management/tasks/movie_task_slot_cell_item.h"

namespace Pellix {

// A movie that fits the chosen slot. It is masked while it sits in one of the task's slots.
class PellixMovieTaskSelectMovieCellItem : public Component {
public:
    // A movie already in a slot stays visible but cannot be clicked, so it cannot be chosen twice.
    // The lambda copies the callback, because the reference may not outlive this call.
    void SetData(int movieId, const MovieTaskRecordData& task, const Callback<int>& onMovieSelected) {
        const bool isTaken = task.IsSlotMovieExist(movieId);
        poster->Show(movieId);
        stars->Show(MovieFacts(movieId).Record().Level);
        mask->SetActive(isTaken);
        btnSlot->SetInteractable(!isTaken);
        btnSlot->SetOnClick(this, [movieId, onMovieSelected] { onMovieSelected(movieId); });
    }

private:
    Ref<Button> btnSlot;
    Ref<MoviePoster> poster;
    Ref<MovieStars> stars;
    Ref<GameObject> mask;
    FIELDS(btnSlot, poster, stars, mask);
};

// One line of the grid.
class PellixMovieTaskMovieGroupCellItem : public CellView {
public:
    // Keeps its arguments so that RefreshCellView can run again later and update the masks without
    // a new list.
    void SetData(std::vector<int> movieIds, std::shared_ptr<MovieTaskRecordData> task, Callback<int> onSelected) {
        ids = std::move(movieIds);
        movieTaskRecordData = std::move(task);
        onMovieSelected = std::move(onSelected);
        RefreshCellView();
    }
    // Valid after SetData with at least one movie. The view must have at least one item.
    Ref<RectTransform> FirstMovie() const { return items.front()->Object().GetComponent<RectTransform>(); }
    void RefreshCellView() override {
        FillViews(items, Count(ids),
                  [&](auto& view, int i) { view.SetData(ids[i], *movieTaskRecordData, onMovieSelected); });
    }

private:
    std::vector<Ref<PellixMovieTaskSelectMovieCellItem>> items;
    FIELDS(items);

    std::vector<int> ids;
    std::shared_ptr<MovieTaskRecordData> movieTaskRecordData;
    Callback<int> onMovieSelected;
};

REGISTER_COMPONENT(PellixMovieTaskSelectMovieCellItem);
REGISTER_COMPONENT(PellixMovieTaskMovieGroupCellItem);
REGISTER_COMPONENT(PellixMovieTaskSelectPage);
REGISTER_HANDLER(PellixMovieTaskSelectPage, OnQuickSelectClicked);
REGISTER_HANDLER(PellixMovieTaskSelectPage, OnCancelClicked);

void PellixMovieTaskSelectPage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    CloseWith(btnCloseBg);
    btnCloseMovieList->OnClick(this, &PellixMovieTaskSelectPage::OnCloseMovieListClick);
    btnJump->OnClick(this, &PellixMovieTaskSelectPage::OnJumpClick);
    AfterPurchase({this, &PellixMovieTaskSelectPage::LoadData});

    PellixMovieTaskCellItem& row = *_pellixMovieTaskCellItem;
    // A replaced task is the same object with new slots, so it is set again to drop the chosen
    // slot and hide the movie list.
    row.onReplaced = {this, [this] { SetData(movieTaskRecordData); }};
    row.onQuickSelected = {this, &PellixMovieTaskSelectPage::Refill};
    // The index is copied into each slot's callback, which is how OnSlotSelected learns the slot
    // that was clicked.
    for (int i = 0; i < Count(row.Slots()); ++i)
        row.Slots()[i]->onSlotSelected = {this, [this, i] { OnSlotSelected(i); }};
}

void PellixMovieTaskSelectPage::SetData(std::shared_ptr<MovieTaskRecordData> task) {
    movieTaskRecordData = std::move(task);
    // Cleared before LoadData, because the index belongs to the previous task or its old slots and
    // could lie outside the new ones.
    selectSlotIndex = kNoSlot;
    animMovieList->Object().SetActive(false);
    _pellixMovieTaskCellItem->SetData(movieTaskRecordData);
    LoadData();
}

void PellixMovieTaskSelectPage::UpdateSlots() const {
    _pellixMovieTaskCellItem->SetSlotInfo();
    // The highlight goes on after the slots are redrawn, so the redraw cannot take it away.
    if (selectSlotIndex != kNoSlot) _pellixMovieTaskCellItem->Slots().at(selectSlotIndex)->ShowMask(true);
}

// With no slot chosen the list stays empty and paneNone is shown, as it is when nothing fits. No
// movies are excluded here, so those already placed stay in the grid under their mask.
void PellixMovieTaskSelectPage::LoadData() {
    std::vector<int> movieList;
    if (selectSlotIndex != kNoSlot) {
        const MovieTaskSlotInfo& slot = movieTaskRecordData->slotInfos.at(selectSlotIndex);
        movieList = PellixMovieTaskManager::Instance()->GetMovieTaskSelectableListByQuality(slot.movieQualityType,
                                                                                            slot.movieLevel);
    }
    // Seven movies at three to a line give lines of three, three and one.
    const auto lines = CutIntoLines(movieList, Rules().MovieTaskSelectMoviesInRow);
    ShowRows<PellixMovieTaskMovieGroupCellItem>(Count(lines), [this, lines](auto& line, int i) {
        line.SetData(lines[i], movieTaskRecordData, {this, &PellixMovieTaskSelectPage::OnMovieSelected});
        // Set again whenever the first line is filled, so the tutorial points at the movie that is
        // first now.
        if (i == 0) Object().GetComponent<UIGuideTargets>()->Targets.at(kFirstMovieTarget) = line.FirstMovie();
    });
    paneNone->SetActive(lines.empty());
}

// Placing a movie changes which ones are taken, not which ones fit, so the lines are redrawn
// without building the list again.
void PellixMovieTaskSelectPage::Refill() {
    UpdateSlots();
    RefreshRows();
}

void PellixMovieTaskSelectPage::OnSlotSelected(int index) {
    selectSlotIndex = index;
    animMovieList->Object().SetActive(true);
    // When the list is already open, choosing another slot changes its content without playing the
    // opening again.
    if (!animMovieList->IsInState("In")) animMovieList->SetTrigger("startOpen");
    UpdateSlots();
    LoadData();
}

void PellixMovieTaskSelectPage::OnMovieSelected(int movieId) {
    PlayClickSound();
    // A slot is always chosen at this point, because the grid has no movies to click without one.
    PellixMovieTaskManager::Instance()->SelectMovieTaskSlotMovie(movieTaskRecordData->sortIndex, selectSlotIndex,
                                                                 movieId);
    Refill();
}

void PellixMovieTaskSelectPage::OnQuickSelectClicked() {
    if (IsClosing()) return;
    PlayClickSound();
    PellixMovieTaskManager::Instance()->QuickSelect(movieTaskRecordData->sortIndex);
    Refill();
    // If some slot could not be filled, the page stays open with the movies placed so far, and the
    // player can go on by hand.
    if (!_pellixMovieTaskCellItem->CheckReady()) return;
    PellixMovieTaskManager::Instance()->SetTaskProgressing(movieTaskRecordData->sortIndex);
    OnClose();
}

void PellixMovieTaskSelectPage::OnCancelClicked() {
    if (!IsClosing()) PellixMovieTaskRefreshPop::Ask({this, &PellixMovieTaskSelectPage::OnRefreshConfirm});
}

// The page closes on acceptance, so it need not show the new task. The rows of the task page are
// redrawn instead.
void PellixMovieTaskSelectPage::OnRefreshConfirm(bool accepted) {
    if (!accepted) return;
    OnClose();
    PellixMovieTaskManager::Instance()->CancelAndRefreshTask(movieTaskRecordData->sortIndex, false, 0);
    PellixMovieTaskPage::Get()->UpdateStates();
}

void PellixMovieTaskSelectPage::OnCloseClick() {
    if (IsClosing()) return;
    PellixUIBasePage::OnCloseClick();
    // Movies placed here do not change the task's state, so the rows behind would not notice them
    // without this call.
    if (const auto tasks = PellixMovieTaskPage::Get()) tasks->UpdateStates();
}

// Closes the movie list and not the page. The chosen slot is kept, so a reload after a purchase
// still looks for movies for it.
void PellixMovieTaskSelectPage::OnCloseMovieListClick() {
    if (IsClosing()) return;
    PlayCloseSound();
    animMovieList->SetTrigger("startClose");
}

// Both task pages are closed before the shop opens. The tab and the origin are set afterwards, on
// the page that Open returns.
void PellixMovieTaskSelectPage::OnJumpClick() {
    if (IsClosing()) return;
    PlayClickSound();
    OnClose();
    PellixUIManager::Close(UIConfig::Instance()->MovieTaskPage);
    const auto shop = PellixUIManager::Open<PellixShopPage>(UIConfig::Instance()->ShopPage, true);
    shop->SetChildPos(ShopPageId::GachaBox);
    shop->pageFrom = "movieTask";
}

}  // namespace Pellix
