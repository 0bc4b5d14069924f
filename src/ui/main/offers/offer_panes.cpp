/*
 * Owns the offer panes of the main page: it steps their states and countdowns, shares out the
 * place at the edge, and opens the pop-up when one is clicked. Refresh steps the states first and
 * then lets TakeTurns choose which of the four edge panes is in view; the star pane takes no part
 * in that. A click goes through Offer, which ties the reward and the pane's next cooldown to the
 * pop-up, except for the star pane, whose page pays its own reward.
 */
#include "ui/main/offers/offer_panes.h"

#include <algorithm>
#include <array>

#include "data/save/record_manager.h"
#include "data/settings/audio_config.h"
#include "data/settings/game_config.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/vehicles/ex_customer_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/boxes/shop_open_box_page.h"
#include "tutorial/guide_manager.h"
#include "ui/main/offers/main_ad_pop_page.h"
#include "ui/main/offers/slide_panes.h"

namespace Pellix {
namespace {

constexpr int kFlyingNotes = 8;

RecordData& Record() { return *PellixRecordManager::Data(); }

bool Holds(const std::vector<const OfferPane*>& panes, const OfferPane* pane) {
    return std::ranges::find(panes, pane) != panes.end();
}

void PayExtraCash(int amount) {
    Record().GetCurrentGameLevelRecordData().AddCash(amount, true);
    PellixRecordManager::Instance()->Save();
    Messenger<Vec2i>::Broadcast("FlyCash", {kFlyingNotes, amount});
    AnalyticsUtil::EasCashGet(amount, "excash_ad");
}

void StartQuickPass() {
    Record().GetCurrentGameLevelRecordData().QuickPassDuration = GameConfig::Instance()->QuickPassDuration;
    PellixRecordManager::Instance()->Save();
}

void OpenFreeBox() {
    // The box is taken off the count before it is opened, so the next Refresh already goes by the
    // lower number.
    Record().AddFreeBoxCount(-1);
    PellixUIManager::Open<PellixShopOpenBoxPage>(UIConfig::Instance()->ShopOpenBoxPage)->OpenBox(0, true, false);
}

void UnloadExtraBus() {
    PellixExCustomerManager::Current->RandomExtraCustomerCount();
    PellixExCustomerManager::Current->SpawnCustomerOnArrival();
}

}  // namespace

REGISTER_COMPONENT(OfferPanes);

void OfferPanes::OnCreate() {
    pellixSlidePaneExCash->btn->OnClick(this, &OfferPanes::OnExCashClick);
    pellixSlidePaneQuickPass->btn->OnClick(this, &OfferPanes::OnQuickPassClick);
    slidePaneExGachaBox->btn->OnClick(this, &OfferPanes::OnExBoxClick);
    slidePaneExCustomer->btn->OnClick(this, &OfferPanes::OnExCustomerClick);
    pellixPaneAutoCollectStar->btn->OnClick(this, &OfferPanes::OnSeasonAdClick);
}

void OfferPanes::Refresh() {
    pellixSlidePaneExCash->RefreshBtnState();
    pellixSlidePaneQuickPass->RefreshBtnState();
    pellixPaneAutoCollectStar->RefreshBtnState();
    slidePaneExCustomer->RefreshBtnState();

    // May change the box count, so it has to run before the count is read below.
    Record().CheckOpenBoxRefresh();
    slidePaneExGachaBox->SetActive(Record().freeBoxCount >= 1);
    // Without a box the pane is not stepped and keeps its state until there is one again, though
    // UpdateCds still reaches its countdown.
    if (Record().freeBoxCount >= 1) slidePaneExGachaBox->RefreshBtnState();
    TakeTurns();
}

// Picks the one pane in view among those that hold a place. Between calls, inView and turnStart
// describe the current turn, and placed lists the panes already known, which is how a newcomer is
// told from one that has been waiting.
void OfferPanes::TakeTurns() {
    const std::array<OfferPane*, 4> edge{pellixSlidePaneExCash.Get(), pellixSlidePaneQuickPass.Get(),
                                         slidePaneExGachaBox.Get(), slidePaneExCustomer.Get()};
    std::vector<const OfferPane*> now;
    for (const OfferPane* pane : edge)
        if (pane->TakesPlace()) now.push_back(pane);
    const double time = Time::UnscaledTime();
    const auto next = [&] {
        // The first to hold a place after the one in view, in the order of the edge.
        const auto from = std::ranges::find(edge, inView);
        // The last step comes back to the pane in view itself. From index 2 the search tries 3, 0,
        // 1 and then 2, so a pane that is alone simply gets another turn.
        for (size_t step = 1; step <= edge.size(); ++step) {
            const OfferPane* pane = edge[(static_cast<size_t>(from - edge.begin()) + step) % edge.size()];
            if (Holds(now, pane)) return pane;
        }
        // The cast gives both returns of the lambda the same type. Null means that no pane holds a
        // place.
        return static_cast<const OfferPane*>(nullptr);
    };
    const auto isNew = [&](const OfferPane* pane) { return !Holds(placed, pane); };
    // What the tutorial points at is brought into view and stays there; so does a tab under a finger, which opens
    // when the finger lifts. A newcomer meanwhile waits, and comes in at once when the hold ends.
    const auto pointed = std::ranges::find_if(
        now, [](const OfferPane* pane) { return PellixGuideManager::Instance()->IsPointingInto(pane->Object()); });
    // Holds is asked first, so that a null inView is not dereferenced.
    const bool isPressed = Holds(now, inView) && inView->btn->IsPressed();
    if (pointed != now.end() || isPressed) {
        if (pointed != now.end()) inView = *pointed;
        // Restarted on each held step, so the pane still has a full turn once the hold ends.
        turnStart = time;
        // Panes that left are dropped, but newcomers are not added. They still count as new on the
        // first step after the hold, and so come in then.
        std::erase_if(placed, [&](const OfferPane* pane) { return !Holds(now, pane); });
    } else {
        if (const auto newcomer = std::ranges::find_if(now, isNew); newcomer != now.end()) {
            // If several arrive together, the first in edge order comes in. The others are marked
            // as known through placed below and wait for a regular turn.
            inView = *newcomer;
            turnStart = time;
        } else if (!Holds(now, inView) || time - turnStart >= turnSeconds) {
            inView = next();
            turnStart = time;
        }
        placed = now;
    }
    // With three panes holding a place, the one in view is told 2 and the two others get 0. Panes
    // without a place are left as they are.
    for (OfferPane* pane : edge)
        if (Holds(now, pane)) pane->SetWaiting(pane != inView, pane == inView ? static_cast<int>(now.size()) - 1 : 0);
}

void OfferPanes::UpdateCds() {
    pellixSlidePaneExCash->UpdateCd();
    pellixSlidePaneQuickPass->UpdateCd();
    slidePaneExGachaBox->UpdateCd();
    pellixPaneAutoCollectStar->UpdateCd();
    slidePaneExCustomer->UpdateCd();
}

void OfferPanes::SetExCashReady(bool isReady) {
    if (isReady)
        pellixSlidePaneExCash->ClearCd();
    else
        pellixSlidePaneExCash->ResetCd(false);
}

void OfferPanes::OnExCashClick() {
    // Worked out once, at the click, and captured by the reward, so the sum paid is the sum shown
    // even if profits change during the video.
    const int amount = PellixDistrictsManager::Current->GetTotalProfitForExCash();
    PellixMainAdPopPage& page =
        Offer(pellixSlidePaneExCash, UIConfig::Instance()->ExCashPage, {this, [amount] { PayExtraCash(amount); }});
    page.SetRewardValue(amount);
    page.SetValueText("+" + PellixUIManager::GetMoneyStr(amount));
}

void OfferPanes::OnQuickPassClick() {
    Offer(pellixSlidePaneQuickPass, UIConfig::Instance()->QuickPage, &StartQuickPass)
        .SetValueModelText(ToString(GameConfig::Instance()->QuickPassDuration));
}

void OfferPanes::OnExBoxClick() { Offer(slidePaneExGachaBox, UIConfig::Instance()->ExGachaBoxPage, &OpenFreeBox); }
void OfferPanes::OnExCustomerClick() {
    Offer(slidePaneExCustomer, UIConfig::Instance()->ExCustomerPage, &UnloadExtraBus);
}

void OfferPanes::OnSeasonAdClick() {
    AudioManager::PlaySound(AudioConfig::Instance()->ClickUI);
    PellixUIManager::Open(UIConfig::Instance()->AutoCollectStarPage);
    // The full cooldown is set right at the click, whatever comes of the page.
    pellixPaneAutoCollectStar->ResetCd(false);
}

PellixMainAdPopPage& OfferPanes::Offer(const Ref<OfferPane>& pane, const Template& popUp, Callback<> reward) {
    AudioManager::PlaySound(AudioConfig::Instance()->ClickUI);
    PellixMainAdPopPage& page = *PellixUIManager::Open<PellixMainAdPopPage>(popUp);
    page.onVideoReward = std::move(reward);
    // Captures its own copy of the Ref, since the parameter is gone by the time the page closes. A
    // refusal gives the brief cooldown: with 120 normal and 30 brief, the pane is set to 120 on
    // opening and to 30 if the video is turned down.
    page.onPageClose = {this, [pane](bool isRewarded) {
                            pane->OnMainAdPopOpen(false);
                            pane->ResetCd(!isRewarded);
                        }};
    // The countdown is held, yet the reset below still lifts it above zero, so the pane slides out
    // behind the open pop-up and can't come back before it closes.
    pane->OnMainAdPopOpen(true);
    pane->ResetCd(false);
    return page;
}

}  // namespace Pellix
