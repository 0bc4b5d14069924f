/*
 * Draws one festival task and handles filling its slots and starting it. RefreshCellView copies
 * the state out of the record, and the drawing methods below work from that copy, so a change of
 * state needs a full refresh. A change of slots needs only SetSlotInfo, which also picks the
 * buttons. Quick select fills slots through the task manager, and confirming starts the task and
 * redraws the row.
 */
#include "ui/management/tasks/movie_task_cell_item.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "tutorial/novice_manager.h"
#include "ui/management/page_links.h"
#include "ui/management/tasks/movie_task_manager.h"
#include "ui/management/tasks/movie_task_page.h"
#include "ui/management/tasks/movie_task_slot_cell_item.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieTaskCellItem);

namespace {

using enum MovieTaskState;

// The sprite names for one rarity: resting goes to the grey envelope of the cooldown, open to the
// body shown in the other states.
struct Envelope {
    std::string_view rarity, resting, open;
};
// B and C share one pair of sprites.
constexpr Envelope kEnvelopes[] = {{"S", "mf_ss_bg01", "mf_ss_bg02"},
                                   {"A", "mf_ss_bg05", "mf_ss_bg06"},
                                   {"B", "mf_ss_bg03", "mf_ss_bg04"},
                                   {"C", "mf_ss_bg03", "mf_ss_bg04"}};

}  // namespace

void PellixMovieTaskCellItem::OnCreate() {
    btnOpen->OnClick(this, &PellixMovieTaskCellItem::OnOpenClicked);
    btnOpenAd->OnClick(this, &PellixMovieTaskCellItem::OnSkipClicked);
    btnRefreshAd->OnClick(this, &PellixMovieTaskCellItem::OnRefreshAd);
    btnGet->OnClick(this, &PellixMovieTaskCellItem::OnGetClicked);
    btnAutoDispatch->OnClick(this, &PellixMovieTaskCellItem::OnQuickSelectClicked);
    btnConfirm->OnClick(this, &PellixMovieTaskCellItem::OnConfirmClicked);
}

void PellixMovieTaskCellItem::RefreshCellView() {
    // Must come first, as the steps below read this copy.
    movieTaskStateNow = movieTaskRecordData->movieTaskState;
    textTitle->SetText(FestivalName());
    ShowRewards();
    ShowEnvelope();
    // Must precede UpdateClock, which looks at the auto-dispatch button that this sets.
    SetSlotInfo();
    UpdateClock();
}

void PellixMovieTaskCellItem::ShowRewards() const {
    // The row has two fixed places, and at() throws if the record holds fewer than two rewards.
    const std::vector<Vec2>& rewards = movieTaskRecordData->GetReward();
    ShowReward(rewards.at(0), *rewardIcon0, *rewardNum0);
    ShowReward(rewards.at(1), *rewardIcon1, *rewardNum1);
    paneRewards->SetActive(movieTaskStateNow != Cooldown);
}

void PellixMovieTaskCellItem::ShowEnvelope() const {
    imageEnvelopeGray->SetActive(movieTaskStateNow == Cooldown);
    imageEnvelopeBody->SetActive(movieTaskStateNow != Cooldown);
    paneOpen->SetActive(movieTaskStateNow == Progressing || movieTaskStateNow == Completed);
    for (const Envelope& envelope : kEnvelopes) {
        // A rarity that is not in the table leaves the sprites as they were.
        if (envelope.rarity != Kind().Rarity) continue;
        imageEnvelopeGray->SetSprite(envelope.resting);
        imageEnvelopeBody->SetSprite(envelope.open);
    }
}

void PellixMovieTaskCellItem::SetSlotInfo() {
    const std::vector<MovieTaskSlotInfo>& slots = movieTaskRecordData->slotInfos;
    FillViews(paneContent, Count(slots), [&](PellixMovieTaskSlotCellItem& view, int i) {
        view.SetData(slots[i]);
        view.ShowMask(movieTaskStateNow == Cooldown);
    });
    // Whether the task is ready depends on the slots, so the buttons follow each time these are
    // drawn.
    UpdateBtns();
}

void PellixMovieTaskCellItem::UpdateBtns() const {
    const bool isOffered = movieTaskStateNow == Unlocked;
    // Looks at the unfixed slots only. While the task is on offer, this decides between
    // auto-dispatch and confirm, so the two do not show together.
    const bool isReady = movieTaskRecordData->IsAllUnfixedSlotReady();
    btnAutoDispatch->SetActive(isOffered && !isReady);
    btnConfirm->SetActive(isOffered && isReady);
    btnGet->SetActive(movieTaskStateNow == Completed);
    ShowVideoButton(btnRefreshAd, isOffered && !isReady, VideoComeSceneId::unlockMovieTask);
    ShowVideoButton(btnOpenAd, movieTaskStateNow == Cooldown || movieTaskStateNow == Locked,
                    VideoComeSceneId::unlockMovieTask);
}

void PellixMovieTaskCellItem::UpdateClock() const {
    const int duration = Kind().Time;
    const bool isRunning = movieTaskStateNow == Progressing;
    // The button shows only in the Unlocked state, so filling and running exclude each other and
    // one of the three time panes is visible.
    const bool isFilling = btnAutoDispatch->Object().IsActiveSelf();
    textTimeProgress->SetActive(isRunning);
    textCDBG->SetActive(isFilling);
    textCDBG2->SetActive(!isRunning && !isFilling);
    if (isRunning) {
        const double left = movieTaskRecordData->GetTaskProgressCd();
        textCd->SetText(TimeText(left));
        // With 150 of 600 seconds left the bar is at 1 - 0.25 = 0.75. The time left is a double,
        // so the division keeps its fraction.
        ImageProgress->SetFillAmount(static_cast<float>(1 - left / duration));
        return;
    }
    // A cooldown shows what is left of it, the other states the task's full length. Both labels
    // get the text, as either pane may be the visible one.
    const std::string time = TimeText(movieTaskStateNow == Cooldown ? movieTaskRecordData->GetCooldownCd() : duration);
    textTime->SetText(time);
    textTime2->SetText(time);
}

bool PellixMovieTaskCellItem::CheckReady() const {
    if (movieTaskRecordData->IsAllFixedSlotReady() && movieTaskRecordData->IsAllUnfixedSlotReady()) return true;
    // A negative index means no slot to point at. The views are filled in slot order, so the index
    // fits both lists.
    if (const int slot = movieTaskRecordData->GetFirstUnreadySlotIndex(); slot >= 0) paneContent.at(slot)->PlayShake();
    return false;
}

void PellixMovieTaskCellItem::OnQuickSelectClicked() {
    PellixUIBasePage::PlayClickSound();
    PellixMovieTaskManager::Instance()->QuickSelect(movieTaskRecordData->sortIndex);
    // Drawn before the check, so the player sees what was filled, and a shake falls on an
    // up-to-date slot.
    SetSlotInfo();
    onQuickSelected();
    if (CheckReady()) return;
    // Slots are still unready after the automatic choice, so the player is offered the way to the
    // shop.
    PageLinks::Confirm(Loc::GetText("FilmFestival_Text_InsufficientConditions"),
                       {this, [] { PellixMovieTaskPage::Get()->LeaveForShop(); }});
}

void PellixMovieTaskCellItem::OnConfirmClicked() {
    PellixUIBasePage::PlayClickSound();
    // During the guide the task completes at once, with no running time to wait for.
    if (PellixNoviceManager::IsGuidePlaying())
        PellixMovieTaskManager::Instance()->SetTaskComplete(movieTaskRecordData->sortIndex);
    else
        PellixMovieTaskManager::Instance()->SetTaskProgressing(movieTaskRecordData->sortIndex);
    const Template& selection = UIConfig::Instance()->MovieTaskSelectPage;
    // The selection page serves the filling of slots, which ends here.
    if (PellixUIManager::IsOpened(selection)) PellixUIManager::GetPage(selection)->OnCloseClick();
    RefreshCellView();
}

}  // namespace Pellix
