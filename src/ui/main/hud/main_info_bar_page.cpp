/*
 * Keeps the top bar in step with balances, power, rating, builders and the clock. Changes arrive
 * as messages hooked up in OnCreate, and OnOpen reads everything afresh because the currency
 * handlers drop updates while the bar is inactive. OnUpdate checks by the frame what the open
 * pages, the guide and the clock call for. A cash flight ends in a pop with its amount, which
 * shows at once or joins a held sum until the guide has moved away.
 */
#include "ui/main/hud/main_info_bar_page.h"

#include "data/settings/ui_config.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "framework/widgets/number_roller.h"
#include "progression/tasks/task_pop_dialog.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/current.h"
#include "simulation/game/game_time_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/shop/shop_page.h"
#include "tutorial/readable.h"
#include "ui/main/fly/fly_item_manager.h"
#include "ui/main/hud/main_page.h"
#include "ui/management/building/district_page.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMainInfoBarPage);

namespace {

// An empty reportedAs means the visit is not reported; only the builder button uses that.
void OpenShopAt(ShopPageId section, std::string_view reportedAs = {}) {
    PellixUIBasePage::PlayClickSound();
    if (const auto shop = PellixUIManager::Open<PellixShopPage>(UIConfig::Instance()->ShopPage, true)) {
        shop->pageFrom = "main";
        shop->SetChildPos(section);
    }
    if (!reportedAs.empty()) AnalyticsUtil::OnShopEnter(reportedAs);
}

// A single open page that fails this test is enough to take the shortcuts away.
bool LeavesCinemaInView(const Ref<PellixUIBasePage>& page) {
    return page->IsPopUp || page.As<PellixMainInfoBarPage>() || page.As<PellixMainPage>() || page.As<DistrictPage>() ||
           page.As<PellixTaskPopDialog>();
}

void OpenPowerDistribution() {
    PellixUIBasePage::PlayClickSound();
    // Without a power district in the current cinema's data, a click makes its sound and nothing
    // more.
    if (const DistrictData* district = CinemaRow().GetDataByType(DistrictType::PowerDistribution))
        PellixDistrictsManager::Current->DistrictControllers.at(district->Id)->OpenRefitPage(false);
}

}  // namespace

Ref<PellixMainInfoBarPage> PellixMainInfoBarPage::Get() {
    return PellixUIManager::GetPage<PellixMainInfoBarPage>(UIConfig::Instance()->MainInfoBarPage);
}

void PellixMainInfoBarPage::OnCreate() {
    using Bar = PellixMainInfoBarPage;
    Messenger<int>::AddListener("OnCashUpdate", this, &Bar::CashUpdate);
    Messenger<int>::AddListener("OnDiamondUpdate", this, &Bar::DiamondUpdate);
    Messenger<int>::AddListener("OnGoldCoinUpdate", this, &Bar::GoldCoinUpdate);
    Messenger<>::AddListener("OnPowerUpdate", this, &Bar::PowerCalculate);
    Messenger<>::AddListener("OnRateUpdate", this, &Bar::OnRateChange);
    Messenger<Vec2i>::AddListener("FlyCash", this, &Bar::FlyCash);
    Messenger<std::string>::AddListener("OnParticleItemsFlyDone", this, &Bar::OnFlyDone);
    Messenger<>::AddListener("OnBuildingWorkerNumUpdate", this, &Bar::UpdateBuildingWorker);
    // Busy and maximum builders share one text, so both messages lead to the same handler.
    Messenger<>::AddListener("OnBuildingWorkerMaxNumUpdate", this, &Bar::UpdateBuildingWorker);
    WireButtons();
    // ShowPop and the pool it draws on depend on this, so no pop may be shown before OnCreate has
    // run.
    itemPool.emplace(popTemplate, parentAddCash, 2);
}

void PellixMainInfoBarPage::WireButtons() {
    trainTimeTableBtn->OnClick(this, [] {
        PlayClickSound();
        PellixUIManager::Open(UIConfig::Instance()->MovieSchedulePage);
    });
    btnAddDiamond->OnClick(this, [] { OpenShopAt(ShopPageId::Diamond, "plus_diamond"); });
    btnAddCash->OnClick(this, [] { OpenShopAt(ShopPageId::Cash, "plus_cash"); });
    AddBuildingWorkerButton->OnClick(this, [] { OpenShopAt(ShopPageId::Assistant); });
    btnAddPower->OnClick(this, [] { OpenPowerDistribution(); });
}

void PellixMainInfoBarPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    CashUpdate(CinemaRecord().cash);
    DiamondUpdate(SaveRecord().diamond);
    GoldCoinUpdate(SaveRecord().goldCoin);
    PowerCalculate();
    RateCalculate();
    UpdateBuildingWorker();
    const bool isChain = SaveRecord().maxUnlockedGameLevelID > 1;
    imageBg->SetSprite(isChain ? spriteBg2 : spriteBg1);
    movieScheduleInfoBar->SetActive(!isChain);
    movieScheduleInfoBarShort->SetActive(isChain);
}

void PellixMainInfoBarPage::SwitchButtonState(bool enable) {
    wantsShortcuts = enable;
    RefreshShortcuts();
}

// The shop leads back to the main page, which would then lie on top of a page left open beneath.
void PellixMainInfoBarPage::RefreshShortcuts() {
    // Checked afresh each frame, so no page has to announce that it opened or closed. An empty
    // list counts as over the cinema.
    const bool isOverCinema = std::ranges::all_of(PellixUIManager::OpenPages(), LeavesCinemaInView);
    for (const auto& button : {btnAddCash, btnAddPower, btnAddDiamond, trainTimeTableBtn})
        button->SetActive(wantsShortcuts && isOverCinema);
    // This button ignores wantsShortcuts, so SwitchButtonState(false) alone does not hide it.
    AddBuildingWorkerButton->SetActive(isOverCinema);
}

void PellixMainInfoBarPage::OnUpdate() {
    RefreshShortcuts();
    ShowPopsWhenClear();
    timeText->SetActive(!PellixGameTimeManager::Pause);
    clockPill->SetAlpha(PellixGameTimeManager::Pause ? 0 : 1);
    // Alpha 0 only makes the pill invisible; it would still catch clicks meant for what lies
    // beneath.
    clockPill->SetBlocksRaycasts(!PellixGameTimeManager::Pause);
    timeElapsed += Time::Delta();
    if (timeElapsed < Rules().GameTimeScale) return;
    // Subtracting keeps the remainder, so the text does not drift: with a scale of 1, reaching
    // 1.02 carries 0.02 into the next step. Resetting to 0 would lose a little each time.
    timeElapsed -= Rules().GameTimeScale;
    timeText->SetText(Format("{0:D2}:{1:D2}", SaveRecord().GameHour, SaveRecord().GameMinute));
}

void PellixMainInfoBarPage::CashUpdate(int cash) {
    // Updates missed here are not lost, as OnOpen passes in the recorded balance again.
    if (!IsActiveInHierarchy()) return;
    cashRoller->SetTarget(cash);
    // The cast forces a fractional result: 50 of 200 fills 0.25, where whole-number division would
    // give 0.
    cashMax->SetFillAmount(static_cast<float>(cash) / CinemaRecord().GetCashCap());
}

void PellixMainInfoBarPage::DiamondUpdate(int diamonds) {
    if (IsActiveInHierarchy()) diamondRoller->SetTarget(diamonds);
}

void PellixMainInfoBarPage::GoldCoinUpdate(int goldCoins) {
    if (IsActiveInHierarchy()) goldCoinRoller->SetTarget(goldCoins);
}

void PellixMainInfoBarPage::PowerCalculate() {
    powerText->SetText(
        Format("{0}/{1}", CinemaTotal(FacilityDataType::CostPower), CinemaTotal(FacilityDataType::Power)));
}

// The text drops the fraction while the bar keeps it, so 3.7 reads as 3 but fills up to 3.7 of the
// maximum.
void PellixMainInfoBarPage::RateCalculate() {
    const float rating = CinemaTotal(FacilityDataType::Rating);
    rateText->SetText(TruncToInt(rating));
    imageProgress->SetFillAmount(rating / CinemaRow().GetTotalDataMaxValue(FacilityDataType::Rating));
}

// Kept apart from RateCalculate so that opening the page refreshes the rating without playing the
// animation.
void PellixMainInfoBarPage::OnRateChange() {
    RateCalculate();
    animProgress->SetTrigger("play");
}

void PellixMainInfoBarPage::UpdateBuildingWorker() {
    if (!PellixDistrictsManager::Current) return;
    buildingWorkderText->SetText(Format("{0}/{1}", PellixDistrictsManager::Current->GetAllBuildingInBuilding(),
                                        SaveRecord().BuildingWorkerMaxCount));
}

void PellixMainInfoBarPage::FlyCash(Vec2i flight) {
    // The amount is copied into the callback, since flight is gone by the time the notes land.
    PellixFlyItemManager::Instance()->FlyFromWorldPos(FlyItemType::Cash, GetComponent<RectTransform>()->WorldPosition(),
                                                      flight.x, {this, [this, amount = flight.y] { PopCash(amount); }});
}

void PellixMainInfoBarPage::PopCash(int amount) {
    if (!IsActiveInHierarchy()) return;
    if (IsUnderGuide(PopArea()))
        heldPops += amount;
    else
        ShowPop(amount);
    // The figure comes from the record, not from adding up pops, so a held or skipped pop cannot
    // skew it.
    CashUpdate(CinemaRecord().cash);
}

void PellixMainInfoBarPage::ShowPop(int amount) {
    // This has to come before Get. If a finished pop of 50 were still listed and its object came
    // back for 30, a covering guide would later hold 80 instead of 30.
    ForgetGonePops();
    const Ref<RectTransform> pop = itemPool->Get<RectTransform>();
    pop->Find<Text>("anim/text")->SetText("+" + PellixUIManager::GetMoneyStr(amount));
    pop->Find<Animator>("anim")->Play("popCash");
    shownPops.emplace_back(pop, amount);
}

// A pop that went while the bar was away, and so was not looked at, may come back from the pool as a new one.
void PellixMainInfoBarPage::ForgetGonePops() {
    std::erase_if(shownPops, [](const auto& pop) { return !pop.first->IsActiveSelf(); });
}

void PellixMainInfoBarPage::ShowPopsWhenClear() {
    ForgetGonePops();
    // Leaves early when nothing is shown or held, which spares the check against the guide on
    // quiet frames.
    if (shownPops.empty() && heldPops == 0) return;
    const bool isCovered = IsUnderGuide(PopArea());
    // Pops in view are switched off and merged into the held sum: 20 and 30 in view with 10
    // already waiting make 60. The list is emptied by the exchange, so no amount is taken back
    // twice.
    if (isCovered)
        for (const auto& [pop, amount] : std::exchange(shownPops, {})) {
            pop->SetActive(false);
            heldPops += amount;
        }
    if (isCovered || heldPops == 0) return;
    // The whole sum returns as a single pop, and zeroing it in the same step keeps the next frame
    // from showing it again.
    ShowPop(std::exchange(heldPops, 0));
}

// Where the pops show: they pop in place, over the cash figure.
Rect PellixMainInfoBarPage::PopArea() const { return parentAddCash->GetComponent<RectTransform>()->ScreenRect(); }

// Only these two type names have a burst here; others pass without effect.
void PellixMainInfoBarPage::OnFlyDone(const std::string& type) {
    if (type == "Cash") psCash->Play();
    if (type == "Diamond") psDiamond->Play();
}

}  // namespace Pellix
