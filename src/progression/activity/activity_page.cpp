/*
 * Shows the event's tasks and shop on two tabs, with counters for the coins and currencies.
 * Counters are set from the records on opening and on a state check, and follow Messenger events
 * in between. OnUpdate asks the manager to check the calendar when a countdown ends, and the
 * broadcast that answers comes back to OnActivityStageCheck. Claimed coins fly as particles from
 * reused items, and their counter moves only on landing.
 */
#include "progression/activity/activity_page.h"

#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "framework/widgets/number_roller.h"
#include "progression/activity/activity_shop_panel.h"
#include "progression/activity/activity_task_panel.h"
#include "progression/prizes.h"
#include "simulation/game/current.h"
#include "ui/management/movies/movie_poster.h"

namespace Pellix {

REGISTER_COMPONENT(PellixActivityFlyItem);
REGISTER_COMPONENT(PellixActivityPage);

namespace {

constexpr float kCheckSeconds = 0.5f, kFlightSeconds = 0.9f;

PellixActivityManager& Event() { return *PellixActivityManager::Instance(); }
// Season 1 has art 0 and every later season shares art 1, so the challenge token is
// token_challenge_1 at first and token_challenge_2 from then on.
int SeasonArt() { return SaveRecord().CurrentActivitySeason <= 1 ? 0 : 1; }

}  // namespace

void PellixActivityFlyItem::Fly(Vec3 startPos, Ref<GameObject> counter, ActivityType type) {
    SetActive(true);
    const auto tokens = GetComponent<UiParticles>();
    tokens->GetRect().SetWorldPosition(startPos);
    tokens->SetAttractor(counter);
    tokens->SetSprite(PellixActivityPage::TokenOf(type));
    tokens->Play();
    StartRoutine(Land(type));
}

Routine PellixActivityFlyItem::Land(ActivityType type) {
    co_await RealSeconds(kFlightSeconds);
    if (type == ActivityType::Daily)
        Messenger<int>::Broadcast("OnActivityDailyCoinUpdate", SaveRecord().ActivityDailyCoin);
    else
        Messenger<int>::Broadcast("OnActivityChallengeCoinUpdate", SaveRecord().ActivityChallengeCoin);
    co_await RealSeconds(kFlightSeconds);
    SetActive(false);
}

Sprite PellixActivityPage::TokenOf(ActivityType type) {
    return Sprite::Find(type == ActivityType::Daily ? "token_daily" : Format("token_challenge_{0}", SeasonArt() + 1));
}

void PellixActivityPage::OnCreate() {
    CloseWith(closeBtn, Sparkle::Yes);
    taskBtn->OnClick(this, [this] { OnTabPressed(true); });
    shopBtn->OnClick(this, [this] { OnTabPressed(false); });
    Follow("OnActivityDailyCoinUpdate", dailyCoinRoller);
    Follow("OnActivityChallengeCoinUpdate", challengeCoinRoller);
    Follow("OnCashUpdate", cashRoller);
    Follow("OnDiamondUpdate", diamondRoller);
    Follow("OnGoldCoinUpdate", goldCoinRoller);
    Messenger<ActivityStateType>::AddListener("OnActivityStateCheck", this, &PellixActivityPage::OnActivityStageCheck);
}

void PellixActivityPage::Follow(std::string_view event, Roller roller) {
    Messenger<int>::AddListener(event, this, [roller](int value) {
        // An update for a roller that is not live is dropped; ShowSeason reads the records afresh
        // when the page opens.
        if (roller->IsLive()) roller->SetTarget(value);
    });
}

void PellixActivityPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    // Lets the closing notice appear once more for this opening.
    isPop = false;
    SwitchPanel(Event().IsTaskActive());
    ShowSeason();
    pellixActivityTaskPanel->ResetPosition();
    // Flights still active from an earlier opening are switched off, which also frees them for
    // FlyItem.
    for (const auto& item : flyItemList) item->SetActive(false);
}

void PellixActivityPage::ShowSeason() {
    dailyCoinRoller->SetTarget(SaveRecord().ActivityDailyCoin);
    challengeCoinRoller->SetTarget(SaveRecord().ActivityChallengeCoin);
    cashRoller->SetTarget(CinemaRecord().cash);
    diamondRoller->SetTarget(SaveRecord().diamond);
    goldCoinRoller->SetTarget(SaveRecord().goldCoin);
    challengeIcon->SetSprite(TokenOf(ActivityType::Challenge));
    for (int i = 0; i < Count(seasonLayers); ++i) seasonLayers[i]->SetActive(i == SeasonArt());
}

void PellixActivityPage::OnUpdate() {
    // The time left turns negative once the shop days are over, so the text is held at zero.
    leftTimeText->SetText(PellixUIManager::GetCDStringDayHourMin(std::max(Event().ShowTime(), TimeSpan{})));
    timeCount += Time::UnscaledDelta();
    if (timeCount <= kCheckSeconds) return;
    timeCount = 0;
    // The first test catches the end of the shop days, the second the end of the task days. After
    // the season has ended the first keeps holding, so the check repeats about every half second
    // until a new season starts.
    if (!Event().IsTimeLeft() || (Event().IsTaskActive() && !Event().IsTaskLeft()))
        Event().CheckActivityState(false, true, false);
}

void PellixActivityPage::OnTabPressed(bool isTask) {
    PlayClickSound();
    // Pressing the open tab only plays the sound; its panel is not rebuilt.
    if (isTask != IsTask) SwitchPanel(isTask);
}

void PellixActivityPage::SwitchPanel(bool isTask) {
    IsTask = isTask;
    ShowChosenTab(std::array{taskBtn, shopBtn}, isTask ? 0 : 1);
    pellixActivityTaskPanel->SetActive(isTask);
    pellixActivityShopPanel->SetActive(!isTask);
    isTask ? pellixActivityTaskPanel->UpdateUI() : pellixActivityShopPanel->UpdateUI();
}

void PellixActivityPage::OnActivityStageCheck(ActivityStateType type) {
    if (!IsActiveSelf() || IsClosing()) return;
    // Rebuilds the tab that is open, whatever the new state is, so the player is not moved from
    // one tab to the other.
    SwitchPanel(IsTask);
    ShowSeason();
    // State checks repeat while the page is open, so isPop keeps the notice from being stacked.
    // Either answer to it closes the page.
    if (type == ActivityStateType::NotActive && !std::exchange(isPop, true))
        PellixUIManager::CommonPopSingle(Loc::GetText("Activity_tips"), {this, [this](bool) { OnClose(); }});
}

void PellixActivityPage::FlyItem(Vec3 startPos, ActivityType type) {
    // Takes the first item that is switched off and makes a new one only when all are in flight,
    // so the list grows no longer than the most flights seen at once.
    const auto idle = std::ranges::find_if(flyItemList, [](const auto& item) { return !item->IsActiveSelf(); });
    const auto item = idle != flyItemList.end()
                          ? *idle
                          : flyItemList.emplace_back(flyItemPrefab.Instantiate<PellixActivityFlyItem>(&Object()));
    item->Fly(startPos, &(type == ActivityType::Daily ? dailyCoinRoller : challengeCoinRoller)->Object(), type);
}

void PellixActivityPage::Celebrate(RankRewardType type, int count) const {
    Prizes::Celebrate(type, count, cashRoller->Position(), diamondRoller->Position(), goldCoinRoller->Position());
}

}  // namespace Pellix
