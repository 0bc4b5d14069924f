/*
 * Shows the gifts for minutes played and pays them out. The pane redraws its bar, countdown,
 * markers, dot and visible cells about twice a second, all from the play time and claim states in
 * the save record. A cell pays its own gift when pressed, then asks the pane above it to redraw.
 * Gift times are in minutes, while the recorded play time is in seconds.
 */
#include "progression/sign_in/online_time_pane.h"

#include "data/config/table_manager.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "progression/sign_in/gift_flight.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"

namespace Pellix {

REGISTER_COMPONENT(PellixOnlineTimeCellItem);
REGISTER_COMPONENT(PellixSignInPageOnlineTime);

namespace {

constexpr float kRefreshSeconds = 0.5f;

const std::vector<OnlineTimeData>& Gifts() { return TableManager::TbOnlineTime().DataList(); }
// Gift ids count from 1 and the saved states from 0, so gift 1 reads state 0. OnGet writes with
// the same shift.
int StateOf(const OnlineTimeData& gift) { return SaveRecord().GetOnlineTimeRewardState(gift.Id - 1); }
// The last gift's time is the full length of the bar, so the table needs at least one row and its
// longest time at the end. If that is 60, 15 minutes gives 0.25.
float PartOfBar(float minutes) { return minutes / Gifts().back().Time; }

std::string WaitFor(const OnlineTimeData& gift) {
    // A gift at 10 minutes with 125 seconds played leaves 600 - 125 = 475 seconds. Once the time
    // has passed, the wait stays at 0 instead of going negative.
    return PellixUIManager::GetCDStringRemoveZero(std::max(0, TruncToInt(gift.Time * 60 - SaveRecord().onlineTime)));
}

std::string GetRewardShowText(const OnlineTimeData& gift) {
    // Only cash shows this worked-out amount. Diamonds show the table's own value, and other kinds
    // show a plain 1.
    const int amount = PellixRewardManager::Instance()->GetRewardValue(gift.RewardType, gift.Value);
    if (gift.RewardType == CommonRewardType::Cash) return PellixUIManager::GetMoneyStr(amount);
    return gift.RewardType == CommonRewardType::Diamond ? PellixUIManager::GetDiamondStr(gift.Value) : "1";
}

}  // namespace

void PellixOnlineTimeCellItem::OnCreate() { btnGet->OnClick(this, &PellixOnlineTimeCellItem::OnGet); }

void PellixOnlineTimeCellItem::SetData(const OnlineTimeData& gift) {
    // Keeps a pointer to the table row, not a copy, so the row must outlive the cell's use of it.
    data = &gift;
    RefreshCellView();
}

void PellixOnlineTimeCellItem::RefreshCellView() {
    textDesc->SetTerm(data->DescIdt);
    imageIconReward->SetSprite(PellixRewardManager::Instance()->GetRewardIcon(data->RewardType, 0));
    textValue->SetText(GetRewardShowText(*data));
    text_waitTime->SetText(Loc::GetModelText("SignIn_Text_OnlineTime_Desc", data->Time));
    textWaitTime->SetText(WaitFor(*data));

    const int state = StateOf(*data);
    btnWait->SetActive(state == RecordData::kRewardWaiting);
    btnGet->SetActive(state == RecordData::kRewardReady);
    online_bg_04->SetActive(state == RecordData::kRewardReady);
    btnGetted->SetActive(state == RecordData::kRewardClaimed);
}

void PellixOnlineTimeCellItem::OnGet() {
    PellixUIBasePage::PlayClickSound();
    // The button shows the state of the last redraw, so the record is asked again. This also stops
    // a second press from paying, since the first one marks the gift as claimed.
    if (StateOf(*data) != RecordData::kRewardReady) return;
    FlyGift(PellixRewardManager::Instance()->ApplyReward(data->RewardType, data->Value), "online_time", "onlinetime");
    SaveRecord().SetOnlineTimeRewardState(data->Id - 1, RecordData::kRewardClaimed);
    // Saved after both the payment and the claimed mark, so that the two are written together.
    PellixRecordManager::Instance()->Save();
    // The pane is found through the parents, so a cell must sit beneath it. Its update also
    // redraws this cell and turns off the dot if nothing else is ready.
    Object().GetComponentInParent<PellixSignInPageOnlineTime>()->UpdateStates();
    AnalyticsUtil::OnOnlineReward(data->Id);
}

void PellixSignInPageOnlineTime::LoadData() {
    recyclingList->ReloadData();
    UpdateStates();
}

void PellixSignInPageOnlineTime::OnUpdate() {
    // Unscaled time keeps the refresh going at the same pace when the game is paused or sped up.
    timer += Time::UnscaledDelta();
    if (timer > kRefreshSeconds) UpdateStates();
}

void PellixSignInPageOnlineTime::UpdateStates() {
    // Reset here and not in OnUpdate, so an update after a claim or a reload also starts a new
    // half second.
    timer = 0;
    imageProgress->SetFillAmount(PartOfBar(SaveRecord().onlineTime / 60));
    UpdateCountdown();
    UpdateMarkers();
    UpdateDot();
    recyclingList->RefreshActiveCellViews();
}

void PellixSignInPageOnlineTime::UpdateDot() { dotOnlineTime->SetActive(SaveRecord().HasOnlineTimeRewardReady()); }

void PellixSignInPageOnlineTime::UpdateCountdown() {
    // An index into the gifts, or negative when none is left to wait for; the countdown then gives
    // way to the tip.
    const int next = SaveRecord().NextOnlineTimeRewardUnready();
    const bool hasNext = next >= 0;
    text_TextTitle->SetTerm(hasNext ? "SignIn_Txt_OnLine_Des1" : "SignIn_Txt_OnLine_Des2");
    text_NextRewardTime->SetActive(hasNext);
    textTimeRefresh->SetActive(hasNext);
    textTip->SetActive(!hasNext);
    if (hasNext) text_NextRewardTime->SetText(WaitFor(Gifts()[next]));
}

void PellixSignInPageOnlineTime::UpdateMarkers() {
    const float barWidth = imageProgress->GetRect().Width();
    for (int i = 0; i < Count(Gifts()); ++i) {
        // Markers are made only when the children run out, so the first pass creates them and
        // later passes reuse them. Each new one must become a child of this parent for the next
        // line to find it.
        if (i == rewardIconsParent->ChildCount()) rewardIconPrefab.Instantiate(rewardIconsParent)->SetActive(true);
        const Ref<GameObject> marker = rewardIconsParent->Child(i);
        // On a bar 600 wide whose last gift is at 60 minutes, the gift at 15 minutes stands at
        // 150.
        marker->GetComponent<RectTransform>()->SetAnchoredPosition({barWidth * PartOfBar(Gifts()[i].Time), 0});
        const bool isClaimed = StateOf(Gifts()[i]) == RecordData::kRewardClaimed;
        marker->Find("get")->SetActive(isClaimed);
        marker->Find("notget")->SetActive(!isClaimed);
    }
}

int PellixSignInPageOnlineTime::GetNumberOfCells(RecyclingList&) { return Count(Gifts()); }

Ref<CellView> PellixSignInPageOnlineTime::GetCellView(RecyclingList& list, int dataIndex) {
    // The cell may have shown another gift before, so SetData has to fill in all of its parts.
    const auto cell = list.GetCellView<PellixOnlineTimeCellItem>(itemPrefab);
    cell->SetData(Gifts()[dataIndex]);
    return cell;
}

}  // namespace Pellix
