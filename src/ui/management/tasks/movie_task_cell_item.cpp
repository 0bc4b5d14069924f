#include "ui/management/tasks/movie_task_cell_item.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/click_binding.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "simulation/rewards/reward_manager.h"
#include "store/ads/ad_manager.h"
#include "store/ads/video_button.h"
#include "tutorial/novice_manager.h"
#include "ui/management/page_links.h"
#include "ui/management/tasks/movie_task_manager.h"
#include "ui/management/tasks/movie_task_page.h"
#include "ui/management/tasks/movie_task_refresh_pop.h"
#include "ui/management/tasks/movie_task_select_page.h"
#include "ui/management/tasks/movie_task_slot_cell_item.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMovieTaskCellItem);
REGISTER_HANDLER(PellixMovieTaskCellItem, OnOpenAdClicked);
REGISTER_HANDLER(PellixMovieTaskCellItem, OnCancelClicked);

namespace {

using enum MovieTaskState;

struct Envelope {
    std::string_view rarity, resting, open;
};
constexpr Envelope kEnvelopes[] = {{"S", "mf_ss_bg01", "mf_ss_bg02"},
                                   {"A", "mf_ss_bg05", "mf_ss_bg06"},
                                   {"B", "mf_ss_bg03", "mf_ss_bg04"},
                                   {"C", "mf_ss_bg03", "mf_ss_bg04"}};

PellixMovieTaskManager& Tasks() { return *PellixMovieTaskManager::Instance(); }
const MovieTaskData& KindOf(const MovieTaskRecordData& task) { return TableManager::TbMovieTask().GetById(task.id); }

std::string TimeText(double seconds) {
    return PellixUIManager::GetCDStringRemoveZero(std::max(RoundToInt(seconds), 0));
}

void ShowReward(Vec2 reward, Image& icon, Text& number) {
    const auto type = static_cast<CommonRewardType>(RoundToInt(reward.x));
    const int amount = RoundToInt(reward.y);
    const int value = PellixRewardManager::Instance()->GetRewardValue(type, amount);
    icon.SetSprite(PellixRewardManager::Instance()->GetMovieTaskRewardIcon(type, amount));
    number.SetText(type == CommonRewardType::Cash ? PellixUIManager::GetMoneyStr(value)
                                                  : PellixUIManager::GetDiamondStr(value));
}

void ShowVideoButton(const Ref<Button>& button, bool shown) {
    const bool appears = shown && !button->Object().IsActiveSelf();
    button->SetActive(shown);
    if (appears) VideoButton::On(button).Follow(VideoComeSceneId::unlockMovieTask);
}

void AfterVideo(VideoComeSceneId scene, Callback<> then) {
    PellixUIBasePage::PlayClickSound();
    PellixAdManager::Instance()->ShowRewardVideo(scene, std::move(then));
}

}  // namespace

void PellixMovieTaskCellItem::OnCreate() {
    btnOpen->OnClick(this, &PellixMovieTaskCellItem::OnOpenClicked);
    btnOpenAd->OnClick(this, &PellixMovieTaskCellItem::OnSkipClicked);
    btnRefreshAd->OnClick(this, &PellixMovieTaskCellItem::OnRefreshAd);
    btnGet->OnClick(this, &PellixMovieTaskCellItem::OnGetClicked);
    btnAutoDispatch->OnClick(this, &PellixMovieTaskCellItem::OnQuickSelectClicked);
    btnConfirm->OnClick(this, &PellixMovieTaskCellItem::OnConfirmClicked);
}

void PellixMovieTaskCellItem::SetData(std::shared_ptr<MovieTaskRecordData> task) {
    movieTaskRecordData = std::move(task);
    RefreshCellView();
}

void PellixMovieTaskCellItem::RefreshCellView() {
    movieTaskStateNow = movieTaskRecordData->movieTaskState;
    const auto& name = TableManager::TbMovieTaskIDT().GetById(movieTaskRecordData->NameIdtId);
    textTitle->SetText(Loc::GetText(name.FilmFestivalNameIDT));
    ShowRewards();
    ShowEnvelope();
    SetSlotInfo();
    UpdateClock();
}

void PellixMovieTaskCellItem::OnUpdate() {
    if (!movieTaskRecordData) return;
    if (movieTaskRecordData->movieTaskState != movieTaskStateNow) RefreshCellView();
    UpdateClock();
}

void PellixMovieTaskCellItem::ShowRewards() const {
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
        if (envelope.rarity != KindOf(*movieTaskRecordData).Rarity) continue;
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
    UpdateBtns();
}

void PellixMovieTaskCellItem::UpdateBtns() const {
    const bool isOffered = movieTaskStateNow == Unlocked;
    const bool isReady = movieTaskRecordData->IsAllUnfixedSlotReady();
    btnAutoDispatch->SetActive(isOffered && !isReady);
    btnConfirm->SetActive(isOffered && isReady);
    btnGet->SetActive(movieTaskStateNow == Completed);
    ShowVideoButton(btnRefreshAd, isOffered && !isReady);
    ShowVideoButton(btnOpenAd, movieTaskStateNow == Cooldown || movieTaskStateNow == Locked);
}

void PellixMovieTaskCellItem::UpdateClock() const {
    const int duration = KindOf(*movieTaskRecordData).Time;
    const bool isRunning = movieTaskStateNow == Progressing;
    const bool isFilling = btnAutoDispatch->Object().IsActiveSelf();
    textTimeProgress->SetActive(isRunning);
    textCDBG->SetActive(isFilling);
    textCDBG2->SetActive(!isRunning && !isFilling);
    if (isRunning) {
        const double left = movieTaskRecordData->GetTaskProgressCd();
        textCd->SetText(TimeText(left));
        ImageProgress->SetFillAmount(static_cast<float>(1 - left / duration));
        return;
    }
    const std::string time = TimeText(movieTaskStateNow == Cooldown ? movieTaskRecordData->GetCooldownCd() : duration);
    textTime->SetText(time);
    textTime2->SetText(time);
}

bool PellixMovieTaskCellItem::CheckReady() const {
    if (movieTaskRecordData->IsAllFixedSlotReady() && movieTaskRecordData->IsAllUnfixedSlotReady()) return true;
    if (const int slot = movieTaskRecordData->GetFirstUnreadySlotIndex(); slot >= 0) paneContent.at(slot)->PlayShake();
    return false;
}

void PellixMovieTaskCellItem::OnOpenClicked() {
    if (movieTaskRecordData->movieTaskState != Unlocked) return;
    PellixUIBasePage::PlayClickSound();
    OpenSelection();
}

void PellixMovieTaskCellItem::OpenSelection() const {
    PellixUIManager::Open<PellixMovieTaskSelectPage>(UIConfig::Instance()->MovieTaskSelectPage)
        ->SetData(movieTaskRecordData);
}

void PellixMovieTaskCellItem::OnQuickSelectClicked() {
    PellixUIBasePage::PlayClickSound();
    Tasks().QuickSelect(movieTaskRecordData->sortIndex);
    SetSlotInfo();
    onQuickSelected();
    if (CheckReady()) return;
    PageLinks::Confirm(Loc::GetText("FilmFestival_Text_InsufficientConditions"),
                       {this, [] { PellixMovieTaskPage::Get()->LeaveForShop(); }});
}

void PellixMovieTaskCellItem::OnConfirmClicked() {
    PellixUIBasePage::PlayClickSound();
    if (PellixNoviceManager::IsGuidePlaying())
        Tasks().SetTaskComplete(movieTaskRecordData->sortIndex);
    else
        Tasks().SetTaskProgressing(movieTaskRecordData->sortIndex);
    const Template& selection = UIConfig::Instance()->MovieTaskSelectPage;
    if (PellixUIManager::IsOpened(selection)) PellixUIManager::GetPage(selection)->OnCloseClick();
    RefreshCellView();
}

void PellixMovieTaskCellItem::OnGetClicked() {
    PellixUIBasePage::PlayClickSound();
    Tasks().GetTaskRewards(movieTaskRecordData->sortIndex);
    RefreshCellView();
    PellixMovieTaskPage::Get()->RefreshFragmentation();
}

void PellixMovieTaskCellItem::OnSkipClicked() {
    if (movieTaskStateNow == Locked) return OnOpenAdClicked();
    const int index = movieTaskRecordData->sortIndex;
    AfterVideo(VideoComeSceneId::skipMovieTaskCd, {this, [index] { Tasks().TaskCooldownOver(index); }});
}

void PellixMovieTaskCellItem::OnOpenAdClicked() {
    AfterVideo(VideoComeSceneId::unlockMovieTask, {this, [this] {
                                                       Tasks().UnlockTask(movieTaskRecordData->sortIndex);
                                                       OpenSelection();
                                                   }});
}

void PellixMovieTaskCellItem::OnRefreshAd() {
    AfterVideo(VideoComeSceneId::skipMovieTaskCd,
               {this, [this, task = movieTaskRecordData] { Replace(task->sortIndex, true, task->id); }});
}

void PellixMovieTaskCellItem::OnCancelClicked() {
    PellixMovieTaskRefreshPop::Ask({this, [this, index = movieTaskRecordData->sortIndex](bool accepted) {
                                        if (accepted) Replace(index, false, 0);
                                    }});
}

void PellixMovieTaskCellItem::Replace(int index, bool isAd, int excludedId) {
    Tasks().CancelAndRefreshTask(index, isAd, excludedId);
    PellixMovieTaskPage::Get()->UpdateStates();
    onReplaced();
}

}  // namespace Pellix
