/*
 * Runs the main screen: it ties buttons to pages, shows entrances as progress allows and slides in
 * bars with the hour's takings. OnCreate hooks up messages, clicks and bar pools; OnOpen and then
 * a half-second timer in OnUpdate work out the button states again from current data, so a change
 * elsewhere needs no message to show up. The takings follow their own path: a settled hour marks
 * them due, and each frame tries to show them until the guide is out of the way. Closing the page
 * drops what is still due.
 */
#include "ui/main/hud/main_page.h"

#include <algorithm>

#include "data/settings/audio_config.h"
#include "data/settings/store_config.h"
#include "data/settings/ui_config.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/build_config.h"
#include "framework/core/messenger.h"
#include "framework/core/time_manager.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "progression/activity/activity_manager.h"
#include "progression/ranking/rank_manager.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "store/analytics/analytics_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/app/app_manager.h"
#include "store/packs/gift_pack_pop_page.h"
#include "store/shop/shop_page.h"
#include "tutorial/novice_manager.h"
#include "tutorial/readable.h"
#include "tutorial/soft_guide_manager.h"
#include "ui/main/fly/fly_item_manager.h"
#include "ui/main/hud/clock_info_bars.h"
#include "ui/main/hud/gift_pack_button.h"
#include "ui/main/hud/season_pass_entrance.h"
#include "ui/main/hud/task_strip.h"
#include "ui/main/offers/offer_panes.h"
#include "ui/management/page_links.h"
#include "ui/management/schedule/movie_schedule_page.h"

namespace Pellix {

REGISTER_COMPONENT(PellixMainPage);
// WireButtons does not attach OnOnce; it is registered by name here as a handler.
REGISTER_HANDLER(PellixMainPage, OnOnce);

namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr float kBarSpacing = 60;

const UIConfig& Pages() { return *UIConfig::Instance(); }
bool IsPastStartTutorial() { return !PellixNoviceManager::IsStartNoviceNotComplete(); }
// Works the total out on first use and leaves it in the caller's optional, so later checks in the
// same refresh reuse it. If no check needs it, it is not computed.
float RatingOfAllCinemas(std::optional<float>& rating) {
    if (!rating) rating = TableManager::TbLevels().GetTotalDataValueCurLevel(FacilityDataType::Rating);
    return *rating;
}

// The rules of a feature switch its button's wrapper, which leaves the button itself to the tutorial.
bool ShowEntrance(const Ref<Button>& button, bool isShown) {
    button->Object().Parent()->SetActive(isShown);
    // Handing the condition back lets callers skip the details of a hidden entrance.
    return isShown;
}

// RefreshClockInfoBar and the space reserved in ShowTakingsWhenClear must use this same test, or
// the bars would not fit the area checked. It also keeps rooms without a last film away from the
// film lookup in the bar's Init.
bool EarnedTickets(const PellixScreeningRoomInfo& room) { return room.LastMovieId > 0 && room.TicketPrice() > 0; }

void OpenShop() {
    if (const auto shop = PellixUIManager::Open<PellixShopPage>(Pages().ShopPage, true)) shop->pageFrom = "main";
    AnalyticsUtil::OnShopEnter("main");
    AnalyticsUtil::purchase_path = "shop_inside";
}

}  // namespace

Ref<PellixMainPage> PellixMainPage::Get() { return PellixUIManager::GetPage<PellixMainPage>(Pages().MainPage); }

void PellixMainPage::OnCreate() {
    constexpr int kReadyBars = 2;
    Messenger<int>::AddListener("OnPopBar", this, &PellixMainPage::OnHourSettled);
    Messenger<std::string>::AddListener(GameEvent::ON_PURCHASE_SUCC, this, &PellixMainPage::OnPurchaseSucc);
    WireButtons();
    OnBack(this, &PellixMainPage::AskToExit);
    // Both pools share infoBarParent, so a loop over its children reaches bars of either kind.
    trainInfoBarPool.emplace(trainInfoBarTemplate, infoBarParent, kReadyBars);
    tipInfoBarPool.emplace(tipInfoBarTemplate, infoBarParent, kReadyBars);
}

void PellixMainPage::WireButtons() {
    // Each entry names a field of UIConfig rather than a page, so the template is read when the
    // button is clicked.
    const std::pair<Ref<Button>, Template UIConfig::*> entrances[] = {
        {movieBtn, &UIConfig::MovieListPage},   {btnSwitchLevel, &UIConfig::PellixSwitchLevel},
        {btnSettings, &UIConfig::SettingsPage}, {btnStatistics, &UIConfig::StatisticsPage},
        {btnSignIn, &UIConfig::SignInPage},     {btnMovieTask, &UIConfig::MovieTaskPage},
        {btnFund, &UIConfig::FundPage},         {btnBoostProfit, &UIConfig::ProfitPage},
        {btnRank, &UIConfig::RankPage},         {btnActivity, &UIConfig::ActivityPage},
        {taskBtn, &UIConfig::TaskPage},         {taskBtn1, &UIConfig::TaskPage},
    };
    // Handlers on a button add up, and the lines below count on it: taskBtn gets the sound, the
    // page and HideTaskFinger.
    for (const auto& [button, page] : entrances) {
        button->OnClick(this, [] { PlayClickSound(); });
        button->OnClick(this, [slot = page] { PellixUIManager::Open(Pages().*slot); });
    }
    btnSignIn->OnClick(this, [] { AnalyticsManager::ThinkingTrack("dailysign__lobby_tap"); });
    btnFund->OnClick(this, [] { AnalyticsUtil::purchase_path = "shop_outside"; });
    for (const auto& button : {taskBtn, taskBtn1}) button->OnClick(this, &PellixMainPage::HideTaskFinger);

    // These three do more than open a page, so they stay out of the table and get their sound
    // here.
    for (const auto& button : {btnShop, screeningRoomBtn, btnSuperAcc}) button->OnClick(this, [] { PlayClickSound(); });
    btnShop->OnClick(this, [] { OpenShop(); });
    screeningRoomBtn->OnClick(this, [] {
        PellixUIManager::Open<PellixMovieSchedulePage>(Pages().MovieSchedulePage)->SwitchToScreeningRoom(1);
    });
    btnSuperAcc->OnClick(this, [this] {
        // A locked button still clicks audibly but opens nothing.
        if (!btnSuperAccLockPane->IsActiveSelf()) PellixUIManager::Open(Pages().SuperAccelerationPage);
    });
}

void PellixMainPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    ResetOpenTime();
    // Spares the page up to half a second of outdated buttons before the timer first fires.
    UpdateButtonState();
}

// A bar would otherwise stand still in mid-slide when the page comes back.
void PellixMainPage::OnClose() {
    PellixUIBasePage::OnClose();
    for (const auto& bar : infoBarParent->ChildSpan()) bar->SetActive(false);
    // Takings still waiting when the page closes are dropped, so they do not appear on return; the
    // next settled hour starts anew.
    areTakingsDue = isTakingsSoundDue = false;
}

void PellixMainPage::ResetOpenTime() {
    pageOpenTime = Time::RealTime();
    // The hint stays hidden until the next timed check in OnUpdate finds the guide on the task
    // button.
    animSoftGuideTask->SetActive(false);
}

void PellixMainPage::OnUpdate() {
    // Frames before the level has loaded are not counted by CheckFrameRate either, so they cannot
    // drag its average down.
    if (!PellixGameLevelManager::isLevelLoaded) return;
    CheckFrameRate();
    ShowTakingsWhenClear();
    if (BuildConfig::IsDebug() && Input::TypedText() == "l") cameraTip->SetActive(!cameraTip->IsActiveSelf());

    // Unscaled time keeps the buttons fresh even when game time is stopped or sped up.
    checkDisplayTaskInterval += Time::UnscaledDelta();
    if (checkDisplayTaskInterval >= kRefreshSeconds) {
        checkDisplayTaskInterval = 0;
        UpdateButtonState();
        PellixSoftGuideManager& softGuide = *PellixSoftGuideManager::Instance();
        softGuide.CheckGuide(SoftGuideId::MainTaskBtn);
        animSoftGuideTask->SetActive(softGuide.guideNow == SoftGuideId::MainTaskBtn);
    }
    if (IsPastStartTutorial()) offerPanes->UpdateCds();
}

// Once a run, after things have settled: a slow device draws the city at a lower resolution.
void PellixMainPage::CheckFrameRate() {
    // Frames 1 to 120 are ignored, 121 to 300 are added up and frame 301 decides. A total of 8100
    // gives 8100 / 180 = 45, which is below 50, so the scale drops to three quarters of what it
    // was.
    constexpr int kWarmUpFrames = 120, kSamples = 180, kDone = -1;
    constexpr float kLowestGoodFps = 50, kReducedScale = 0.75f;
    // This must come before the increment, which would turn -1 into 0 and start the count again.
    if (frameCount == kDone) return;
    if (++frameCount <= kWarmUpFrames) return;
    if (frameCount <= kWarmUpFrames + kSamples) {
        fpsTotal += TimeManager::FPS();
        return;
    }
    frameCount = kDone;
    if (fpsTotal / kSamples < kLowestGoodFps) Camera::Main()->resolutionScale *= kReducedScale;
}

void PellixMainPage::AskToExit() {
    // A page that is still sliding away has only just brought this one back.
    if (std::ranges::any_of(PellixUIManager::OpenPages(), [](const auto& page) { return page->IsClosing(); })) return;
    // ExitGame is handed over as the action to confirm, not called here.
    PageLinks::Confirm(Loc::GetText("Setting_Txt_Exit"), &AppManager::ExitGame);
}

void PellixMainPage::UpdateButtonState() {
    RecordData& record = SaveRecord();
    const PellixMoviesManager& movies = *PellixMoviesManager::Instance();
    animShop->SetBool("active", record.HasBoxToOpen());
    shopDotTip->SetActive(record.HasBoxToOpen());
    RefreshBoostProfit();
    offerPanes->Refresh();
    btnLeftGift1->Refresh(IsPastStartTutorial());
    btnLeftGift2->Refresh(IsPastStartTutorial());
    // Starts empty on each refresh, so the fund and the film task share one result without keeping
    // it past this pass.
    std::optional<float> rating;
    RefreshFund(rating);
    dotBtnSignIn->SetActive(record.IsNoSignInOrHasRewardUnget());
    RefreshMovieTask(rating);
    taskStrip->Refresh();
    // Both must hold: a room that can take a film and a film not yet scheduled.
    screeningRoomDotTip->SetActive(PellixScreeningRoomsManager::Current->CanScheduledMovie() &&
                                   movies.HasUnscheduledMovie());
    movieUpgradeTip->SetActive(movies.HasCanUpgradeMovies());
    RefreshSeasonPass();
    RefreshEvents();
}

void PellixMainPage::RefreshBoostProfit() {
    constexpr float kRunningHeight = 120, kIdleHeight = 80;
    // The result is not used, so the countdown below is kept up to date even while the entrance is
    // hidden.
    ShowEntrance(btnBoostProfit, IsPastStartTutorial());
    const bool isRunning = CinemaRecord().IsBoostProfit();
    boostProfitCountDownBg->SetHeight(isRunning ? kRunningHeight : kIdleHeight);
    boostProfitCountDownText->SetActive(isRunning);
    if (!isRunning) return;
    const int secondsLeft = TruncToInt(CinemaRecord().GetBoostProfitTimeCD().TotalSeconds());
    boostProfitCountDownText->SetText(PellixUIManager::GetCDStringRemoveZero(secondsLeft));
}

void PellixMainPage::RefreshFund(std::optional<float>& rating) {
    RecordData& record = SaveRecord();
    // An unlocked fund stays on offer whatever the rating; only a locked one has to reach the
    // threshold.
    const bool isOffered =
        record.isFundUnlock || RatingOfAllCinemas(rating) >= PellixStoreConfig::Instance()->rankForFund;
    if (!ShowEntrance(btnFund, IsPastStartTutorial() && isOffered)) return;
    const bool hasPayout = record.isFundUnlock && record.HasFundUnGetted(TruncToInt(RatingOfAllCinemas(rating)));
    // The list needs two sprites: index 0 for a locked fund and 1 for an unlocked one.
    imageBtnFund->SetSprite(spritesBtnFundBg.at(record.isFundUnlock ? 1 : 0));
    imageBtnFund->SetShine(hasPayout);
    animBtnFund->SetBool("active", hasPayout);
    // Unlike hasPayout, this does not ask here for an unlocked fund.
    iconTipFund->SetActive(record.HasFundUnGettedNew(TruncToInt(RatingOfAllCinemas(rating))));
}

void PellixMainPage::RefreshMovieTask(std::optional<float>& rating) {
    // The fraction is dropped before comparing, so 4.9 misses a threshold of 5. The fund's check
    // compares the full value.
    const bool isOpen = IsPastStartTutorial() && TruncToInt(RatingOfAllCinemas(rating)) >= Rules().rankForMovieTask;
    if (!ShowEntrance(btnMovieTask, isOpen)) return;
    movieTaskDotTip->SetActive(SaveRecord().GetMovieTaskCompletedCount() > 0 ||
                               SaveRecord().GetMovieTaskCoolDownCount() > 0);
}

void PellixMainPage::RefreshSeasonPass() {
    const bool isShown = CinemaRecord().IsSeasonPassCanShow();
    // Leaving when nothing changed means the report goes out once per appearance, not twice a
    // second.
    if (pellixSeasonPassEntrance->IsActiveSelf() == isShown) return;
    pellixSeasonPassEntrance->SetActive(isShown);
    if (isShown) AnalyticsUtil::OnSeasonPassBtn("show_button");
}

void PellixMainPage::RefreshEvents() {
    PellixRankManager& ranking = *PellixRankManager::Instance();
    // The dots are set only for entrances that are shown; a hidden one keeps its last state
    // unseen.
    if (ShowEntrance(btnRank, IsPastStartTutorial() && !ranking.IsLock())) dotBtnRank->SetActive(ranking.HasReward());
    PellixActivityManager& activity = *PellixActivityManager::Instance();
    if (ShowEntrance(btnActivity, IsPastStartTutorial() && activity.IsShopActive()))
        dotBtnActivity->SetActive(activity.HasWaitForGainTask());
}

// While the guide lies where the bars would slide in, they wait: an hour's news can, and the next hour's replaces it.
// They read the hour as it stands when they show, which is the hour that was settled until the next one is.
void PellixMainPage::OnHourSettled() {
    // Flags, not counts: two hours settled while the guide is in the way lead to one set of bars
    // and one sound.
    areTakingsDue = isTakingsSoundDue = true;
    ShowTakingsWhenClear();
}

// Bars in view that the guide comes over go, and come back as a whole once it has left.
void PellixMainPage::ShowTakingsWhenClear() {
    // With nothing due, the only question is whether bars already in view must be taken back. If
    // none must, the method ends here; otherwise they become due and go through the same check as
    // fresh ones.
    if (!areTakingsDue) {
        const auto isCovered = [](const auto& each) {
            const Ref<ClockInfoBar> bar = each->template GetComponent<ClockInfoBar>();
            // Children that are switched off, are no bars or rest out of sight do not count, so a
            // finished bar cannot bring the whole set back.
            return each->IsActiveSelf() && bar && bar->IsInView() &&
                   IsUnderGuide(bar->template Find<RectTransform>("bar")->ScreenRect());
        };
        if (!PellixNoviceManager::IsGuidePlaying() || std::ranges::none_of(infoBarParent->ChildSpan(), isCovered))
            return;
        // Uncovered bars go as well, because RefreshClockInfoBar builds the full set and would
        // show those lines twice.
        for (const auto& bar : infoBarParent->ChildSpan()) bar->SetActive(false);
        areTakingsDue = true;
    }
    const Rect first = infoBarParent->GetComponent<RectTransform>()->ScreenRect();
    const auto lines = std::ranges::count_if(PellixScreeningRoomsManager::Current->Rooms(), EarnedTickets);
    // Turns the height of the room lines from layout units into screen units. With three lines and
    // a parent 50 units high that measures 100 on screen, this is 60 * 3 * 100 / 50 = 360.
    const float below = kBarSpacing * static_cast<float>(lines) * first.Height() /
                        infoBarParent->GetComponent<RectTransform>()->Size().y;
    // The area reaches down from the parent's own rectangle, so it covers the tip line and the
    // room lines below it. Only an open page waits for the guide.
    if (IsOpened() && IsUnderGuide({first.min - Vec2(0, below), first.max})) return;
    // Left set, this would draw another set of bars from the pools on the next frame.
    areTakingsDue = false;
    RefreshClockInfoBar();
}

// The hour's takings sound once, as they first show: bars that went back for the guide come again in silence.
void PellixMainPage::RefreshClockInfoBar() {
    // The exchange clears the flag as it reads it. Taking bars back sets only areTakingsDue, which
    // is why their return is silent.
    if (std::exchange(isTakingsSoundDue, false)) AudioManager::PlaySound(AudioConfig::Instance()->EarnMoney);
    tipInfoBarPool->Get<PellixClockInfoBar_Tip>()->Init();
    int line = 0;
    for (const PellixScreeningRoomInfo& room : PellixScreeningRoomsManager::Current->Rooms()) {
        if (!EarnedTickets(room)) continue;
        const auto bar = trainInfoBarPool->Get<PellixClockInfoBar_CinemaProfit>();
        // A reused bar still has the place of its last row, so it is set each time. Rows start at
        // -60, then -120, below the tip line; skipped rooms do not advance the count and leave no
        // gap.
        bar->GetComponent<RectTransform>()->SetAnchoredPosition({0, -kBarSpacing * ++line});
        bar->Init(room);
    }
}

void PellixMainPage::OnPurchaseSucc(const std::string& iapId) {
    constexpr std::string_view kCelebrated[] = {"RichPack", "BeginnerPack", "BusinessPack", "RoyalPack"};
    // A purchase made while this page is not open is not celebrated later. The id has to match a
    // listed name in full.
    if (!IsOpened() || !std::ranges::count(kCelebrated, iapId)) return;
    AudioManager::PlaySound(AudioConfig::Instance()->TrainLineUnlock);
    PellixFlyItemManager::Instance()->PlayParticleBomb(ParticleBombType::ParticleGiftBomb);
}

void PellixMainPage::OnOnce() {
    PlayClickSound();
    PellixUIManager::Open<PellixGiftPackPopPage>(Pages().PopupLuckyKeyPack)->SetOpenActiveClick(true);
    AnalyticsUtil::purchase_path = "shop_outside";
}

bool PellixMainPage::CheckStatisticsRewardPage() {
    // Returns true only when the reward page was opened, so the caller can tell whether something
    // now lies on top. A playing guide puts it off without touching the record.
    if (PellixNoviceManager::IsGuidePlaying() || !SaveRecord().CheckShowStatisticsReward()) return false;
    PellixUIManager::Open(Pages().PellixStatisticsRewardPage);
    return true;
}

void PellixMainPage::MarkedReadyMovieTasks() {
    markedReadyMovieTasks.clear();
    // Relies on the order of MovieTaskState: every state up to and including Unlocked counts. The
    // list is rebuilt from scratch, so ids from an earlier call do not linger.
    for (const auto& task : SaveRecord().movieTaskRecordDatas)
        if (task->movieTaskState <= MovieTaskState::Unlocked) markedReadyMovieTasks.push_back(task->id);
}

// Acts on the buttons, not on the wrappers ShowEntrance switches. Both must be on for a button to
// be seen: with its wrapper off, MovieTaskBtn stays hidden even when enabled here. Unknown names
// are ignored.
void PellixMainPage::SetBtnState(std::string_view btnName, bool state) {
    if (btnName == "MovieBtn") {
        movieBtn->SetActive(state);
    } else if (btnName == "ScreeningRoomBtn") {
        screeningRoomBtn->SetActive(state);
    } else if (btnName == "TaskBtn") {
        taskBtn->SetActive(state);
    } else if (btnName == "ShopBtn") {
        btnShop->SetActive(state);
        // The cash offer button goes along with the shop button under the one name.
        btnExCash->SetActive(state);
    } else if (btnName == "MovieTaskBtn") {
        // Unlike the other branches, this one also writes the state to the save record.
        SaveRecord().isMovieTaskEnable = state;
        btnMovieTask->SetActive(state);
    }
}

void PellixMainPage::SetAdBtnState(std::string_view btnName, AdBtnState state) {
    // Keep leaves the offer as it is, and names other than ExCash have no effect.
    if (btnName == "ExCash" && state != AdBtnState::Keep) offerPanes->SetExCashReady(state == AdBtnState::Show);
}

// The finger stays until HideTaskFinger runs, which a click on either task button triggers.
void PellixMainPage::ShowTaskFinger() { taskGuidTrs->SetActive(true); }
void PellixMainPage::HideTaskFinger() { taskGuidTrs->SetActive(false); }

}  // namespace Pellix
