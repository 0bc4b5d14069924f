/*
 * Carries out the clicks on a movie task's row and keeps the row in step with the task. Clicks are
 * passed to the manager by the task's sortIndex, some of them after a reward video or a
 * confirmation. The row and the record share one task object, so OnUpdate notices state changes
 * made elsewhere by comparing the task's state with the one last shown. Drawing the row and its
 * clock is left to the derived designs.
 */
#include "ui/management/tasks/movie_task_row.h"

#include "data/settings/ui_config.h"
#include "engine/ui/controls/click_binding.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "simulation/rewards/reward_manager.h"
#include "store/ads/ad_manager.h"
#include "store/ads/video_button.h"
#include "ui/management/tasks/movie_task_manager.h"
#include "ui/management/tasks/movie_task_page.h"
#include "ui/management/tasks/movie_task_refresh_pop.h"
#include "ui/management/tasks/movie_task_select_page.h"

namespace Pellix {

REGISTER_HANDLER(MovieTaskRow, OnOpenAdClicked);
REGISTER_HANDLER(MovieTaskRow, OnCancelClicked);

namespace {

using enum MovieTaskState;

PellixMovieTaskManager& Tasks() { return *PellixMovieTaskManager::Instance(); }

void AfterVideo(VideoComeSceneId scene, Callback<> then) {
    PellixUIBasePage::PlayClickSound();
    PellixAdManager::Instance()->ShowRewardVideo(scene, std::move(then));
}

}  // namespace

// Needs a task whose kind is in the table, so the manager's check should have run before a row is
// drawn.
const MovieTaskData& MovieTaskRow::Kind() const { return TableManager::TbMovieTask().GetById(movieTaskRecordData->id); }

std::string MovieTaskRow::FestivalName() const {
    return Loc::GetText(TableManager::TbMovieTaskIDT().GetById(movieTaskRecordData->NameIdtId).FilmFestivalNameIDT);
}

// Rounds to whole seconds and stops at zero: 59.6 gives 60, and -3 gives 0 when a clock has run
// out but the state has not yet changed.
std::string MovieTaskRow::TimeText(double seconds) {
    return PellixUIManager::GetCDStringRemoveZero(std::max(RoundToInt(seconds), 0));
}

// The number shown is the value the reward manager works out, while the icon is chosen by the
// configured amount.
void MovieTaskRow::ShowReward(Vec2 reward, Image& icon, Text& number) {
    const auto type = static_cast<CommonRewardType>(RoundToInt(reward.x));
    const int amount = RoundToInt(reward.y);
    const int value = PellixRewardManager::Instance()->GetRewardValue(type, amount);
    icon.SetSprite(PellixRewardManager::Instance()->GetMovieTaskRewardIcon(type, amount));
    number.SetText(type == CommonRewardType::Cash ? PellixUIManager::GetMoneyStr(value)
                                                  : PellixUIManager::GetDiamondStr(value));
}

void MovieTaskRow::ShowVideoButton(const Ref<Button>& button, bool shown, VideoComeSceneId scene) {
    // Has to be read before SetActive, which changes the answer. Follow is then called when the
    // button appears, and not again on each refresh while it stays visible.
    const bool appears = shown && !button->Object().IsActiveSelf();
    button->SetActive(shown);
    if (appears) VideoButton::On(button).Follow(scene);
}

void MovieTaskRow::SetData(std::shared_ptr<MovieTaskRecordData> task) {
    movieTaskRecordData = std::move(task);
    RefreshCellView();
}

void MovieTaskRow::OnUpdate() {
    if (!movieTaskRecordData) return;
    // RefreshCellView has to bring movieTaskStateNow up to date. Otherwise the row would be
    // redrawn on every update.
    if (movieTaskRecordData->movieTaskState != movieTaskStateNow) RefreshCellView();
    UpdateClock();
}

void MovieTaskRow::OnOpenClicked() {
    if (movieTaskRecordData->movieTaskState != Unlocked) return;
    PellixUIBasePage::PlayClickSound();
    OpenSelection();
}

void MovieTaskRow::OpenSelection() const {
    PellixUIManager::Open<PellixMovieTaskSelectPage>(UIConfig::Instance()->MovieTaskSelectPage)
        ->SetData(movieTaskRecordData);
}

void MovieTaskRow::OnGetClicked() {
    PellixUIBasePage::PlayClickSound();
    Tasks().GetTaskRewards(movieTaskRecordData->sortIndex);
    RefreshCellView();
    PellixMovieTaskPage::Get()->RefreshFragmentation();
}

// One button serves two states: on a locked task it offers the unlocking video, otherwise it ends
// the cooldown. If the cooldown runs out during the video, TaskCooldownOver finds another state
// and does nothing.
void MovieTaskRow::OnSkipClicked() {
    if (movieTaskStateNow == Locked) return OnOpenAdClicked();
    const int index = movieTaskRecordData->sortIndex;
    AfterVideo(VideoComeSceneId::skipMovieTaskCd, {this, [index] { Tasks().TaskCooldownOver(index); }});
}

void MovieTaskRow::OnOpenAdClicked() {
    AfterVideo(VideoComeSceneId::unlockMovieTask, {this, [this] {
                                                       // Unlocking comes first, so the selection page opens
                                                       // on a task that can already be started.
                                                       Tasks().UnlockTask(movieTaskRecordData->sortIndex);
                                                       OpenSelection();
                                                   }});
}

void MovieTaskRow::OnRefreshAd() {
    // The lambda keeps the task itself, so the right one is replaced even if the row has been
    // given another meanwhile. Its id is read after the video, and that kind is left out of the
    // draw.
    AfterVideo(VideoComeSceneId::skipMovieTaskCd,
               {this, [this, task = movieTaskRecordData] { Replace(task->sortIndex, true, task->id); }});
}

void MovieTaskRow::OnCancelClicked() {
    PellixMovieTaskRefreshPop::Ask({this, [this, index = movieTaskRecordData->sortIndex](bool accepted) {
                                        // A refusal changes nothing. With 0 as the excluded id,
                                        // the same kind may be drawn again, unlike after a video.
                                        if (accepted) Replace(index, false, 0);
                                    }});
}

// The manager changes the task before the views are told. The task page must have been opened
// once, since Get gives none before that and the result is used directly.
void MovieTaskRow::Replace(int index, bool isAd, int excludedId) {
    Tasks().CancelAndRefreshTask(index, isAd, excludedId);
    PellixMovieTaskPage::Get()->UpdateStates();
    onReplaced();
}

}  // namespace Pellix
