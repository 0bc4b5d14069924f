/*
 * Runs the two-tab page of daily gifts. Opening it brings the save record up to today's date,
 * picks a tab by whether the player has signed in, and refreshes both dots. Opening and tab
 * presses both go through ChangeMode, which shows one pane and refreshes it.
 */
#include "progression/sign_in/sign_in_page.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/time_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/ranking/rank_manager.h"
#include "progression/sign_in/online_time_pane.h"
#include "progression/sign_in/sign_in_pane.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_manager.h"
#include "ui/management/movies/movie_poster.h"

namespace Pellix {

REGISTER_COMPONENT(PellixSignInPage);

bool PellixSignInPage::OpenOnceADay() {
    const bool isFirstDay = SaveRecord().firstLoginDate.Date() == DateTime::Today();
    // The exchange marks the day's opening as done in the same step that tests it, so a second
    // call returns false. On the first day the test stops early and leaves the mark alone.
    if (isFirstDay || std::exchange(SaveRecord().dailyFirstSignInPopped, true)) return false;
    PellixUIManager::Open<PellixSignInPage>(UIConfig::Instance()->SignInPage)->FirstOpen();
    return true;
}

void PellixSignInPage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    btnSignIn->OnClick(this, [this] { OnBtnClicked(kSignIn); });
    btnOnlineTime->OnClick(this, [this] { OnBtnClicked(kOnlineTime); });
}

void PellixSignInPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    SaveRecord().SynDate(TimeManager::GetDateStr());
    ChangeMode(SaveRecord().isSignInToday ? kOnlineTime : kSignIn);
    // ChangeMode refreshes only the pane it shows, so both dots are updated here.
    paneOnlineTime->UpdateDot();
    paneSignIn->UpdateDot();
}

void PellixSignInPage::OnCloseClick() {
    PellixUIBasePage::OnCloseClick();
    // The flag is cleared even if no prize is waiting, so closing the page again later does not
    // bring up the ranking page.
    if (std::exchange(isFirstOpen, false) && PellixRankManager::Instance()->HasReward())
        PellixUIManager::Open(UIConfig::Instance()->RankRewardPage);
}

void PellixSignInPage::OnBtnClicked(Mode tab) {
    PlayClickSound();
    // Only presses are filtered. OnOpen calls ChangeMode directly, because the tab must be
    // refreshed even if it was the last one shown.
    if (tab != mode) ChangeMode(tab);
}

void PellixSignInPage::ChangeMode(Mode tab) {
    mode = tab;
    // The buttons stand in the order of Mode, whose value picks the chosen one.
    ShowChosenTab(std::array{btnSignIn, btnOnlineTime}, mode);
    paneSignIn->SetActive(mode == kSignIn);
    paneOnlineTime->SetActive(mode == kOnlineTime);
    if (mode == kSignIn) return paneSignIn->UpdateStates();
    paneOnlineTime->LoadData();
    AnalyticsManager::ThinkingTrack("online_lobby_tap");
}

}  // namespace Pellix
