/*
 * Layers each offer's cooldowns, labels and side effects over the state machine in OfferPane.
 * RefreshBtnState compares a pane's state with the current level's save record and switches the
 * pane on when an effect is already running there, so the record, not the pane, decides whether an
 * effect is active. UpdateCd advances countdowns and, for some panes, notices that the effect has
 * run out. Display then maps the state to what is visible. Panes that pass through State::Ending
 * must reach Rearm before they can offer again.
 */
#include "ui/main/offers/slide_panes.h"

#include "data/save/record_manager.h"
#include "data/settings/game_config.h"
#include "data/settings/store_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/vehicles/ex_customer_manager.h"

namespace Pellix {
namespace {

const GameConfig& Config() { return *GameConfig::Instance(); }
GameLevelRecordData& Cinema() { return PellixRecordManager::Data()->GetCurrentGameLevelRecordData(); }

}  // namespace

REGISTER_COMPONENT(PellixSlidePaneExCash);
REGISTER_COMPONENT(PellixSlidePaneQuickPass);
REGISTER_COMPONENT(PellixSlidePaneExGachaBox);
REGISTER_COMPONENT(SPellixlidePaneExGachaBox);
REGISTER_COMPONENT(PellixSlidePaneExCustomer);
REGISTER_COMPONENT(PellixSlidePaneCashDiscount);
REGISTER_COMPONENT(PellixPaneAutoCollectStar);

OfferPane::Cooldowns PellixSlidePaneExCash::GetCooldowns() const {
    return {Config().ADExCashCD, Config().ADExCashShortCD};
}

void PellixSlidePaneExCash::UpdateCd() {
    // The label is rewritten only while a countdown is in progress, after the base has advanced
    // cd.
    if (!IsCounting()) return;
    OfferPane::UpdateCd();
    ShowTimeLeft();
}

void PellixSlidePaneExCash::ShowTimeLeft() { textTime->SetText(PellixUIManager::GetCDStringRemoveZero(CeilToInt(cd))); }

void PellixSlidePaneExCash::Display() {
    mask->SetActive(state == State::Cooling);
    // Leaving the main page resets the slide, so it is asked for again whenever the pane is there at all.
    Slide(IsActiveSelf());
    // The amount is worked out only outside cooling, and stays as it was until the next Display
    // even if profit changes.
    if (state == State::Cooling) return ShowTimeLeft();
    textCash->SetText("+" + PellixUIManager::GetMoneyStr(PellixDistrictsManager::Current->GetTotalProfitForExCash()));
}

OfferPane::Cooldowns PellixSlidePaneQuickPass::GetCooldowns() const {
    return {Config().ADQuickPassCD, Config().ADQuickPassShortCD};
}

void PellixSlidePaneQuickPass::RefreshBtnState() {
    OfferPane::RefreshBtnState();
    // Picks up a pass already active in the record; the state test keeps a running pane from being
    // switched on again at each refresh.
    if (state != State::Running && Cinema().IsQuickPassActive()) SwitchOn();
}

void PellixSlidePaneQuickPass::UpdateCd() {
    OfferPane::UpdateCd();
    if (state == State::Running) {
        textQucikPassCd->SetText(Format("{0}s", RoundToInt(Cinema().QuickPassDuration)));
        if (Cinema().IsQuickPassActive()) return;
        timeQucikPassing = DateTime::Now();
        // The end time must be noted before this, because the Ending branch measures from it. The
        // absolute difference there covers a clock set back: an hour back reads as 3600 seconds,
        // not as an hour still to wait.
        SwitchOff();
    } else if (state == State::Ending &&
               std::abs((DateTime::Now() - timeQucikPassing).TotalSeconds()) > kEndingSeconds) {
        Rearm();
    }
}

void PellixSlidePaneQuickPass::OnDisable() {
    // A pane hidden while ending rearms at once instead of waiting for an update to finish the
    // job.
    if (state == State::Ending) Rearm();
}

void PellixSlidePaneQuickPass::Display() {
    paneQucikPassing->SetActive(HasEffect());
    OfferPane::Display();
}

OfferPane::Cooldowns PellixSlidePaneExGachaBox::GetCooldowns() const {
    return {Config().ADExGachaBoxCD, Config().ADExGachaBoxShortCD};
}

void PellixSlidePaneExGachaBox::Display() {
    OfferPane::Display();
    text->SetText(
        Format("{0}/{1}", PellixRecordManager::Data()->freeBoxCount, PellixStoreConfig::Instance()->FreeBoxCount));
}

OfferPane::Cooldowns PellixSlidePaneExCustomer::GetCooldowns() const {
    return {Config().ADExCustomerCD, Config().ADExCustomerShortCD};
}

void PellixSlidePaneExCustomer::UpdateCd() {
    if (!IsCounting()) return;
    OfferPane::UpdateCd();
    // Holds on every counting update below the threshold, so the call is repeated, not made once.
    if (cd < Config().ADExCustomerReadyTime) PellixExCustomerManager::Current->CallCar(true);
}

OfferPane::Cooldowns PellixSlidePaneCashDiscount::GetCooldowns() const {
    return {Config().ADCashDiscountCD, Config().ADCashDiscountShortCD};
}

void PellixSlidePaneCashDiscount::RefreshBtnState() {
    OfferPane::RefreshBtnState();
    const double secondsLeft = Cinema().GetAdCashDiscountCd();
    if (secondsLeft > 0) {
        // Rounding up means 0.2 seconds left still reads as 1s, and 0s does not appear while the
        // discount runs.
        textCd->SetText(Format("{0}s", CeilToInt(secondsLeft)));
        textDiscount->SetText(Format("-{0}%", RoundToInt(Config().CashDiscountPercent * 100)));
        if (state != State::Running) SwitchOn();
    } else if (state == State::Running) {
        SwitchOff();
        RearmOnceOut();
    }
}

Task<> PellixSlidePaneCashDiscount::RearmOnceOut() {
    co_await RealSeconds(kEndingSeconds);
    // The state may have changed during the wait; a discount started again meanwhile is Running
    // and must not be rearmed.
    if (state == State::Ending) Rearm();
}

void PellixSlidePaneCashDiscount::Display() {
    paneActive->SetActive(HasEffect());
    OfferPane::Display();
}

OfferPane::Cooldowns PellixPaneAutoCollectStar::GetCooldowns() const {
    return {Config().ADAutoCollectStarCD, Config().ADAutoCollectStarShortCD};
}

void PellixPaneAutoCollectStar::OnCreate() {
    Messenger<bool>::AddListener("ResetAutoCollectStarCd", this, &OfferPane::ResetCd);
    Messenger<bool>::AddListener("OnAutoCollectStarPageOpen", this, &OfferPane::OnMainAdPopOpen);
}

void PellixPaneAutoCollectStar::Begin() {
    OfferPane::Begin();
    ResetCd(true);
}

void PellixPaneAutoCollectStar::RefreshBtnState() {
    // Hides the pane without touching its state, and skips the base refresh for as long as the
    // condition fails.
    if (!Cinema().IsSeasonPassCanLevelUp()) return SetActive(false);
    OfferPane::RefreshBtnState();
    if (state != State::Running && Cinema().AutoCollectStarDuration > 0) SwitchOn();
}

void PellixPaneAutoCollectStar::UpdateCd() {
    OfferPane::UpdateCd();
    if (state != State::Running) return;
    // Clamped so an overrun cannot give a negative fill; 90 seconds left of 360 fills a quarter.
    const float secondsLeft = std::max(Cinema().AutoCollectStarDuration, 0.0f);
    imageProgress->SetFillAmount(secondsLeft / Config().ADAutoCollectStarDuration);
    textActiveCd->SetText(PellixUIManager::GetCDStringRemoveZero(CeilToInt(secondsLeft)));
    if (secondsLeft > 0) return;
    // Goes straight to Cooling, with no SwitchOff or Ending phase.
    state = State::Cooling;
    PellixRecordManager::Instance()->Save();
}

void PellixPaneAutoCollectStar::Display() {
    SetActive(state == State::Shown || state == State::Running);
    paneActive->SetActive(state == State::Running);
    paneUnactive->SetActive(state != State::Running);
    // Only a waiting offer takes taps; a running one is visible but inert.
    btn->SetInteractable(state == State::Shown);
}

}  // namespace Pellix
