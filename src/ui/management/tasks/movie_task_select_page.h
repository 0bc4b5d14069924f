/*
 * Declares the page that fills a task's slots, which keeps the task and the chosen slot between
 * clicks. SetData starts over with a task, the slot and movie callbacks change the choice, and the
 * private helpers redraw what depends on it.
 */
#pragma once

#include <memory>

#include "data/save/movie_task_record_data.h"
#include "engine/animation/animator.h"
#include "ui/management/list_page.h"

namespace Pellix {

class PellixMovieTaskCellItem;

// Fills the slots of one festival by hand, from the movies that fit the chosen slot.
class PellixMovieTaskSelectPage : public ListPage {
public:
    // Must follow each opening.
    void SetData(std::shared_ptr<MovieTaskRecordData> task);
    void OnCloseClick() override;
    void OnQuickSelectClicked();
    void OnCancelClicked();

private:
    // Slots count from 0, so -1 can never be a real one. Test for it before using selectSlotIndex
    // with at().
    static constexpr int kNoSlot = -1;
    // A position in the Targets of UIGuideTargets, which therefore needs at least three entries.
    static constexpr int kFirstMovieTarget = 2;

    void OnCreate() override;
    void UpdateSlots() const;
    void LoadData();
    void Refill();
    void OnSlotSelected(int index);
    void OnMovieSelected(int movieId);
    void OnRefreshConfirm(bool accepted);
    void OnCloseMovieListClick();
    void OnJumpClick();

    Ref<Button> btnClose, btnCloseBg, btnCloseMovieList, btnJump;
    Ref<PellixMovieTaskCellItem> _pellixMovieTaskCellItem;
    Ref<Animator> animMovieList;
    Ref<GameObject> paneNone;
    FIELDS(btnClose, btnCloseBg, btnCloseMovieList, btnJump, _pellixMovieTaskCellItem, animMovieList, paneNone);

    // The same object as in the save record, so the manager's changes show here without being
    // passed on.
    std::shared_ptr<MovieTaskRecordData> movieTaskRecordData;
    int selectSlotIndex = kNoSlot;
};

}  // namespace Pellix
