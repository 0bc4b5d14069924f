/*
 * Runs three pages of the season pass: the reward list, the offer of the paid pass, and the notice
 * of the rating that starts a season. They read the loaded cinema's records when they open or
 * refresh. The reward list also polls the paid flag while it updates, so a purchase shows there
 * without a call from the offer page. The offer page picks a product by cinema, starts the
 * purchase, and closes when told that it went through.
 */
#include "progression/season_pass/season_pass_pages.h"

#include "data/config/table_manager.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "progression/season_pass/season_pass_list.h"
#include "progression/season_pass/season_pass_manager.h"
#include "simulation/game/current.h"
#include "simulation/rewards/reward_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/purchases/iap_manager.h"
#include "store/shop/shop_info_bar.h"
#include "ui/main/hud/main_page.h"

namespace Pellix {

REGISTER_COMPONENT(PellixSeasonPassPage);
REGISTER_COMPONENT(PellixSeasonPassBuyPage);
REGISTER_COMPONENT(PellixSeasonPassPageUnlockRequire);

namespace {

constexpr const char* kProducts[] = {"SeasonPass", "SeasonPass2", "SeasonPass3"};
constexpr float kTipSeconds = 3, kJumpSeconds = 0.1f;

const UIConfig& Pages() { return *UIConfig::Instance(); }
// A season that hasn't started yet still counts as on sale here; just a bought pass or a season
// that has run out ends the sale.
bool IsOffSale() {
    return CinemaRecord().IsPaidPassEnable || CinemaRecord().SeasonPassState == SeasonPassStates::TimeOut;
}

}  // namespace

void PellixSeasonPassPage::OnCreate() {
    CloseWith(closeBtn, Sparkle::Yes);
    buySeasonButton->OnClick(this, &PellixSeasonPassPage::OnBuyClick);
    superRewardNavBtn->OnClick(this, &PellixSeasonPassPage::OnNavClick);
    pellixSeasonPassScrollerController->Scroller().onScrolled.Add(this, &PellixSeasonPassPage::RefreshNavButton);
    // Waits until the page has opened, so the scene behind it keeps its normal rendering until
    // then. OnCloseClick switches back with RenderDefault.
    OnOpenComplete.Add(this, [] { PellixCameraController::Instance()->OnlyRenderUI(); });
}

void PellixSeasonPassPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    tip->SetActive(false);
    // The list must be loaded before Refresh, which redraws the scroller's active cells and reads
    // its last visible index to place the navigation button.
    pellixSeasonPassScrollerController->LoadData();
    Refresh();
    PellixUIManager::Close(Pages().MainPage);
    PellixUIManager::Close(Pages().MainInfoBarPage);
}

void PellixSeasonPassPage::OnCloseClick() {
    // Read before anything is opened, since the answer would change after the next line. It is
    // needed again at the end, where the statistics reward is checked just if this close brought
    // the main page back.
    const bool reopensMainPage = !PellixUIManager::IsOpened(Pages().MainPage);
    if (reopensMainPage) PellixUIManager::Open(Pages().MainPage);
    PellixUIManager::Open(Pages().MainInfoBarPage);
    PellixUIBasePage::OnCloseClick();
    PellixCameraController::Instance()->RenderDefault();
    if (reopensMainPage) PellixMainPage::CheckStatisticsRewardPage();
}

void PellixSeasonPassPage::OnUpdate() {
    const std::string timeLeft = PellixSeasonPassManager::Instance()->GetTimeRemainingString();
    endTimePill->SetActive(!timeLeft.empty());
    endTimeDescText->SetText(timeLeft);
    // Catches a pass bought while the page is open. Refresh stores the new flag, so this runs once
    // per change rather than on each update.
    if (showsPaidPass != CinemaRecord().IsPaidPassEnable) Refresh();
}

void PellixSeasonPassPage::Refresh() {
    showsPaidPass = CinemaRecord().IsPaidPassEnable;
    seasonTitleText->SetText(Loc::GetModelText("SeasonPass_Season", SaveRecord().currentGameLevelID));
    buySeasonButton->SetInteractable(!showsPaidPass);
    buySeasonPassDescText->SetTerm(showsPaidPass ? "Common_Button_Bought" : "SeasonPass_Buy");
    pellixSeasonPassScrollerController->Scroller().RefreshActiveCellViews();
    RefreshExp();
    RefreshNavButton();
}

void PellixSeasonPassPage::RefreshExp() {
    const auto& levels = CinemaRow().SeasonPassRewardList();
    const int level = CinemaRecord().CurrentSeasonLevel, exp = CinemaRecord().CurrentSeasonLevelEXP;
    // The level counts the rows already reached, so it is also the index of the row being worked
    // on. With 30 rows, level 29 still reads the last row, and level 30 is the top; the return
    // below keeps that index from being looked up.
    const bool isAtTop = level >= Count(levels);
    progressBar->SetActive(!isAtTop);
    progressMaxText->SetActive(isAtTop);
    if (isAtTop) return;
    progressText->SetText(Format("{0}/{1}", exp, levels[level]->Exp));
    // The cast makes this a float division: 30 of 120 experience fills 0.25 of the bar.
    progressBarForeground->SetFillAmount(static_cast<float>(exp) / levels[level]->Exp);
    nextLevelText->SetText(level + 1);
}

void PellixSeasonPassPage::RefreshNavButton() {
    // The search starts at the last row in sight, so the button leads further down the list. It
    // runs again whenever the list scrolls, and the button's parent is hidden when nothing is
    // found.
    const int lastInSight = pellixSeasonPassScrollerController->Scroller().EndDataIndex();
    nextSuperRewardIndex = PellixSeasonPassManager::Instance()->GetNextSuperRewardIndex(lastInSight);
    superRewardNavBtn->Object().Parent()->SetActive(nextSuperRewardIndex >= 0);
    if (nextSuperRewardIndex < 0) return;
    const SeasonPassRewardData& row = *CinemaRow().SeasonPassRewardList()[nextSuperRewardIndex];
    const auto rewards = PellixRewardManager::Instance();
    superRewardIcon->SetSprite(rewards->GetSeasonPassRewardIcon(row.PaidRewardType, row.PaidRewardId));
    superRewardDesc->SetText(
        Loc::GetModelText(rewards->GetSeasonPassRewardNavigationIdt(row.PaidRewardType, row.PaidRewardId), row.Level,
                          row.PaidRewardCount));
}

void PellixSeasonPassPage::OnNavClick() {
    if (nextSuperRewardIndex < 0) return;
    PlayClickSound();
    AnalyticsUtil::OnSeasonPassGuideClick();
    // The callback looks for the next highlighted reward from the new position, so repeated
    // presses can walk down the list.
    pellixSeasonPassScrollerController->Scroller().JumpToDataIndex(
        nextSuperRewardIndex,
        {0.5f, 0.5f, Easing::Linear, kJumpSeconds, {this, &PellixSeasonPassPage::RefreshNavButton}});
}

void PellixSeasonPassPage::OnBuyClick() {
    PlayClickSound();
    // Checked here too, as the flag may have changed since Refresh last set whether the button can
    // be pressed.
    if (CinemaRecord().IsPaidPassEnable) return;
    PellixUIManager::Open(Pages().SeasonPassBuyPage);
    AnalyticsUtil::OnSeasonPassBtn("purchase_click");
}

void PellixSeasonPassPage::ShowTip(const std::string& text) {
    offlineDurationTip->SetText(text);
    tip->SetActive(true);
    StartRoutine(HideTipLater());
}

Routine PellixSeasonPassPage::HideTipLater() {
    co_await RealSeconds(kTipSeconds);
    tip->SetActive(false);
}

void PellixSeasonPassBuyPage::OnCreate() {
    CloseWith(btnNo, Sparkle::Yes);
    btnBuy->OnClick(this, &PellixSeasonPassBuyPage::OnBuyClick);
}

void PellixSeasonPassBuyPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    const int cinema = SaveRecord().currentGameLevelID;
    // Cinemas count from 1 and products from 0: cinema 2 gets index 1, SeasonPass2. An ID outside
    // 1 to 3, such as 4, falls back to the first product. The same index picks the pane, so panes
    // must follow the order of kProducts.
    const int product = cinema >= 1 && cinema <= Count(kProducts) ? cinema - 1 : 0;
    iapId = kProducts[product];
    for (int i = 0; i < Count(panes); ++i) panes[i]->SetActive(i == product);

    const std::string price = PellixIAPManager::GetPriceStr(iapId);
    btnBuy->Find<Text>("text")->SetText(price);
    // With no price to show, the "circel" object takes the text's place. The price is read just at
    // opening and isn't polled.
    btnBuy->Find("text")->SetActive(!price.empty());
    btnBuy->Find("circel")->SetActive(price.empty());
    // Comes last, so the page is fully set up before it closes itself again.
    if (IsOffSale()) OnClose();
}

void PellixSeasonPassBuyPage::OnBuyClick() {
    PlayClickSound();
    // The season can end, or the pass be bought, after the page has opened, so the sale is checked
    // again at the press.
    if (IsOffSale()) return;
    AnalyticsUtil::purchase_path = "shop_outside";
    PellixIAPManager::Instance()->Purchase(iapId, {this, &PellixSeasonPassBuyPage::OnPurchased});
}

// The ID can be ignored because this page starts purchases for iapId alone.
void PellixSeasonPassBuyPage::OnPurchased(const std::string& /*skuId*/) {
    PellixUIManager::Open(Pages().SeasonPassBuyTip);
    OnClose();
}

void PellixSeasonPassPageUnlockRequire::OnOpen() {
    PellixUIBasePage::OnOpen();
    // The table row is found by the cinema's ID, so each cinema can have its own starting rating.
    const int rating = TableManager::TbSeasonPassConfig().GetById(SaveRecord().currentGameLevelID).ActiveRank;
    requireInfoText->SetText(Loc::GetModelText("SeasonPass_Unlock", rating));
}

}  // namespace Pellix
