/*
 * Shows the boards of three days, hands over a due prize and slides a tip into place. The ranking
 * page redraws when the manager broadcasts OnRankUpdate, and about once a second it refreshes the
 * countdown and looks for a claimable prize. If there is one, it opens the reward page, which
 * claims through the manager and then celebrates. Day 0 is today, and higher numbers lie further
 * back.
 */
#include "progression/ranking/rank_pages.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/core/time_manager.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "progression/prizes.h"
#include "progression/ranking/rank_list.h"
#include "progression/ranking/rank_manager.h"
#include "simulation/game/current.h"
#include "ui/main/fly/fly_item_manager.h"
#include "ui/main/hud/main_info_bar_page.h"
#include "ui/main/popups/info_page.h"

namespace Pellix {

REGISTER_COMPONENT(PellixRankPage);
REGISTER_COMPONENT(PellixRankRewardPage);
REGISTER_COMPONENT(RankTipAnchoredMove);

namespace {

constexpr const char* kDayTerms[RankBoard::kDayCount] = {"Rank_Window_Today", "Rank_Window_Yesterday",
                                                         "Rank_Window_Day_BeforeYesterday"};

PellixRankManager& Ranks() { return *PellixRankManager::Instance(); }

// Needs the info bar page to exist, since the result of Get is used without a check; OnClaim tests
// that first.
Vec3 InfoBarCounter(PellixFlyItemTarget::Place place) {
    return PellixMainInfoBarPage::Get()->GetComponent<PellixFlyItemTarget>()->Targets.at(place)->WorldPosition();
}

}  // namespace

void PellixRankPage::OnCreate() {
    CloseWith(closeBtn, Sparkle::Yes);
    leftBtn->OnClick(this, [this] { TurnDay(kEarlier); });
    rightBtn->OnClick(this, [this] { TurnDay(kLater); });
    helpBtn->OnClick(this, &PellixRankPage::OnHelpClick);
    staticBtn->OnClick(this, [] {
        PlayClickSound();
        PellixUIManager::Open(UIConfig::Instance()->StatisticsPage);
    });
    Messenger<>::AddListener("OnRankUpdate", this, &PellixRankPage::UpdateData);
}

void PellixRankPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    CurrentDay = 0;
    UpdateTime();
    UpdateUI();
    // Half a second in hand, so the first check for a prize comes sooner than the later ones.
    timeCount = 0.5f;
    isRewardOpened = false;
}

void PellixRankPage::OnUpdate() {
    timeCount += Time::UnscaledDelta();
    if (timeCount <= 1) return;
    timeCount = 0;
    UpdateTime();
    // The exchange stands last, so the flag is set just when the reward page is about to open.
    // That happens at most once per opening of this page, however long a prize stays unclaimed.
    if (Ranks().HasReward() && !IsClosing() && !std::exchange(isRewardOpened, true))
        PellixUIManager::Open(UIConfig::Instance()->RankRewardPage);
}

// A change to today's board is ignored while an earlier day is shown; TurnDay redraws on the way
// back.
void PellixRankPage::UpdateData() {
    if (IsActiveSelf() && CurrentDay == 0) UpdateUI();
}

void PellixRankPage::UpdateUI() {
    RankBoard board = RankBoard::OfDay(CurrentDay);
    dayText->SetTerm(kDayTerms[CurrentDay]);
    leftBtn->SetActive(NeighbourDay(kEarlier).has_value());
    rightBtn->SetActive(NeighbourDay(kLater).has_value());
    emptyNotice->SetActive(board.places.empty());
    for (int i = 0; i < Count(podium); ++i) {
        podium[i]->SetActive(i < Count(board.places));
        if (i < Count(board.places)) podium[i]->SetData(board.places[i], board.isPast);
    }
    // Moved last, because the podium and the notice above still read the board.
    pellixRankScroller->UpdateUI(std::move(board));
}

void PellixRankPage::UpdateTime() {
    SaveRecord().SynDate(TimeManager::GetDateStr());
    Ranks().CheckState();
    const bool isActive = Ranks().IsActive();
    const DateTime end = isActive ? DateTime::Today().AddHours(Rules().RankRewardHour) : DateTime::Today().AddDays(1);
    const double seconds = (end - DateTime::Now()).TotalSeconds();
    // With a reward hour of 20 and a settling hour of 22, the time left is negative between the
    // two, and the text is hidden.
    timeLeftText->SetActive(seconds >= 0);
    timeLeftText->SetText(Loc::GetText(isActive ? "Rank_Window_TimeTips" : "Rank_Window_RefreshTips") +
                          PellixUIManager::GetCDStringRemoveZero(TruncToInt(seconds)));
}

// Skips days without a board: from today, with yesterday empty, kEarlier leads straight to day 2.
// No value means there is nothing further that way, which UpdateUI uses to hide the button.
std::optional<int> PellixRankPage::NeighbourDay(int direction) const {
    for (int day = CurrentDay + direction; day >= 0 && day < RankBoard::kDayCount; day += direction)
        if (!RankBoard::OfDay(day).places.empty()) return day;
    return {};
}

void PellixRankPage::TurnDay(int direction) {
    PlayClickSound();
    CurrentDay = NeighbourDay(direction).value_or(CurrentDay);
    UpdateUI();
}

void PellixRankPage::OnHelpClick() {
    PlayClickSound();
    OpenHelp();
}

void PellixRankPage::OpenHelp() {
    const auto help = PellixUIManager::Open<PellixInfoPage>(UIConfig::Instance()->RankInfoPage);
    help->SetTitle(Loc::GetText("Rank_Window_Title"));
    help->SetDesc(Format("1.{0}\n\n2.{1}\n\n3.{2}\n\n4.{3}", Loc::GetText("Rank_WindowTips_Txt_01"),
                         Loc::GetModelText("Rank_WindowTips_Txt_02", Format("{0}:00", Rules().RankSettleHour)),
                         Loc::GetText("Rank_WindowTips_Txt_03"), Loc::GetModelText("Rank_WindowTips_Txt_04", "00:00")));
}

void PellixRankRewardPage::OnCreate() { rewardBtn->OnClick(this, &PellixRankRewardPage::OnClaim); }

void PellixRankRewardPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    const RankReward* pending = Ranks().PendingReward();
    // If nothing is pending any more, RankMaxCount fills in, so that the text and the prizes still
    // have a rank to show.
    const int rank = pending ? pending->Id : Rules().RankMaxCount;
    description->SetText(Loc::GetModelText("Rank_Rewards_Des", rank));
    prizes->Show(rank);
}

void PellixRankRewardPage::OnClaim() {
    // Fetched before GetReward, which clears the claim; afterwards PendingReward would give
    // another prize or null. The pointer is to a table row, so it outlives the claim.
    const RankReward* granted = Ranks().PendingReward();
    Ranks().GetReward();
    if (granted && PellixMainInfoBarPage::Get())
        for (const RankRewardData& prize : granted->Reward)
            Prizes::Celebrate(prize.RewardType, prize.Count, InfoBarCounter(PellixFlyItemTarget::kCash),
                              InfoBarCounter(PellixFlyItemTarget::kDiamond),
                              InfoBarCounter(PellixFlyItemTarget::kGoldCoin));
    OnCloseClick();
}

void RankTipAnchoredMove::OnEnable() {
    constexpr float kSeconds = 1.5f;
    const auto rect = GetComponent<RectTransform>();
    const Vec2 screenPoint = PellixUIManager::ScreenSize() * Vec2(screenPercent.x, -screenPercent.y);
    const Vec2 start = Object().Parent()->GetComponent<RectTransform>()->ScreenToLocal(screenPoint);
    home = rect->AnchoredPosition();
    slide = Tweens::Float(this, 0, 1, kSeconds, [this, rect, start](float t) {
                rect->SetAnchoredPosition(LerpUnclamped(start, home, t));
            }).SetUnscaled();
}

void RankTipAnchoredMove::OnDisable() {
    slide.Kill();
    // Puts the element back even when the slide was cut short. OnEnable takes the current position
    // as home, so an element left halfway would have a wrong target next time.
    GetComponent<RectTransform>()->SetAnchoredPosition(home);
}

}  // namespace Pellix
