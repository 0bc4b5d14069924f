/*
 * Works out the cash earned while away, offers it plain or multiplied, and pays exactly one claim
 * per opening. OnOpen fixes the amount in m_cash, and ShowClaims decides which offers are
 * worthwhile for the room left in the safe, again whenever cash changes. The plain, video and
 * diamond routes all meet in Claim, whose isClaimed flag admits the first and ignores the rest.
 * FlyCash then credits the record, empties the time pool and saves, after which the page closes
 * and hands over to the daily sign-in.
 */
#include "ui/main/offline/off_line_page.h"

#include "data/save/record_manager.h"
#include "data/settings/audio_config.h"
#include "data/settings/game_config.h"
#include "data/settings/store_config.h"
#include "data/settings/ui_config.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "framework/widgets/number_roller.h"
#include "progression/ranking/rank_manager.h"
#include "progression/sign_in/sign_in_page.h"
#include "simulation/buffs/buff_manager.h"
#include "simulation/districts/districts_manager.h"
#include "store/ads/ad_manager.h"
#include "store/ads/video_button.h"
#include "store/analytics/analytics_util.h"
#include "store/shop/shop_page.h"

namespace Pellix {
namespace {

constexpr float kSecondsPerHour = 3600;
// Caps the plain amount so that multiplying it still fits an int for ratios up to 7: 3e8 × 7 is
// 2.1e9, just under the limit.
constexpr float kMostCash = 3e8f;
constexpr float kLeastLuck = 0.98f, kMostLuck = 1.02f;
constexpr int kPlainNotes = 8, kVideoNotes = 12, kDiamondNotes = 15;

RecordData& Record() { return *PellixRecordManager::Data(); }
GameLevelRecordData& Cinema() { return Record().GetCurrentGameLevelRecordData(); }

}  // namespace

REGISTER_COMPONENT(PellixOffLinePage);
// OnCreate does not bind the skip and diamond buttons; their handlers are registered by name here
// instead.
REGISTER_HANDLER(PellixOffLinePage, OnSkipAdClicked);
REGISTER_HANDLER(PellixOffLinePage, OnDiamondClick);

void PellixOffLinePage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    btnOk->OnClick(this, &PellixOffLinePage::OnOkClick);
    btnAd->OnClick(this, &PellixOffLinePage::OnAdClick);
    btnShop->OnClick(this, &PellixOffLinePage::OnShopClick);
    underTitleText->SetColor(UIConfig::Instance()->underTitleTextColor);
    // The city earns on below the page, and what fits in the safe shrinks with it.
    Messenger<int>::AddListener("OnCashUpdate", this, [this](int) {
        // Once a claim is made, cash updates, including any from the payout itself, no longer
        // rearrange the buttons.
        if (IsOpened() && !isClaimed) ShowClaims(false);
    });

    const GameConfig& config = *GameConfig::Instance();
    textAdRatio->SetText(Format("×{0}", config.OfflineCashAdRatio));
    textDiamondRatio->SetText(Format("×{0}", config.OfflineCashDiamondRatio));
    textDiamondCost->SetText(config.OfflineCashDiamond);
    btnSkipAd->Find<Text>("text")->SetText(textAdRatio->GetText());
}

void PellixOffLinePage::OnOpen() {
    PellixUIBasePage::OnOpen();
    PellixBuffManager::Instance()->SynBuffValues();
    isClaimed = false;
    const double secondsAway = Cinema().offLineTimePool.TotalSeconds();
    // Computed once per opening, because GetOfflineCash draws a random factor and a second call
    // could differ from the amount shown. The buff sync comes first so that profit is read after
    // it.
    m_cash = GetOfflineCash(static_cast<float>(secondsAway));

    textCash->SetTarget(m_cash);
    // Shows the whole absence, even where the paid time is cut at maxOffLineDuration.
    textTime->SetText(PellixUIManager::GetCDStringRemoveZero(TruncToInt(secondsAway)));
    textMaxTime->SetText(Format("{0}h", Record().maxOffLineDuration));
    ShowClaims(true);
    const bool isAssistantForSale = PellixStoreConfig::Instance()->HasOfflineAssistantNotBuy();
    btnShop->SetActive(isAssistantForSale);
    btnComplete->SetActive(!isAssistantForSale);
    AudioManager::PlaySound(AudioConfig::Instance()->UIBack);
}

void PellixOffLinePage::OnClose() {
    PellixUIBasePage::OnClose();
    AnalyticsUtil::ResetPageAdShowCount(VideoComeSceneId::offline);
}

// The video claim shows only where it adds to the plain one, and the diamond claim only where it adds to what the free
// video gives too; the page tells what fits where the safe cannot take the most that a claim on it offers.
void PellixOffLinePage::ShowClaims(bool isOpening) {
    const GameConfig& config = *GameConfig::Instance();
    const int byVideo = Multiplied(config.OfflineCashAdRatio), byDiamonds = Multiplied(config.OfflineCashDiamondRatio);
    const bool isVideoShown = Adds(byVideo);
    // With 1000 earned, ratios of 2 and 3 and room for 1500, the video yields 1500 against 1000
    // and is shown; diamonds would also yield 1500, so they are hidden. The best offer is then
    // 2000, and the page says that 1500 fits.
    const bool isDiamondShown = Fits(byDiamonds) > Fits(isVideoShown ? byVideo : m_cash);
    const bool wasVideoShown = btnAd->IsActiveSelf() || btnSkipAd->IsActiveSelf();
    // The choice between the ad and skip buttons is made on opening or when the claim reappears,
    // not at each cash update.
    if (isVideoShown && (isOpening || !wasVideoShown)) {
        VideoButton::ShowOrSkip(btnAd, btnSkipAd, VideoComeSceneId::offline);
    } else if (!isVideoShown) {
        btnAd->SetActive(false);
        btnSkipAd->SetActive(false);
    }
    btnDiamond->SetActive(isDiamondShown);
    paneMultiplied->SetActive(isVideoShown || isDiamondShown);

    const int mostOffered = std::max({m_cash, isVideoShown ? byVideo : 0, isDiamondShown ? byDiamonds : 0});
    const int room = Fits(mostOffered);
    paneSafe->SetActive(room < mostOffered);
    // With nothing earned, room and mostOffered are both 0, so the pane stays hidden although this
    // term is set.
    if (room == 0) return textSafe->SetTerm("OffLine_SafeFull");
    textSafe->SetTerm("OffLine_SafeRoom");
    PellixUIManager::SetModelText(textSafe, PellixUIManager::GetMoneyStr(room));
}

int PellixOffLinePage::Fits(int cash) {
    // Subtracted in 64 bits and floored at zero for cash already above the cap; the result never
    // exceeds the claim, so it fits an int.
    const int64_t room = std::max(int64_t{Cinema().GetCashCap()} - Cinema().cash, int64_t{0});
    return static_cast<int>(std::min<int64_t>(cash, room));
}

// An hour away is worth one game day of profit.
int PellixOffLinePage::GetOfflineCash(float totalSeconds) {
    const float counted =
        std::max(std::min(totalSeconds, static_cast<float>(Record().maxOffLineDuration) * kSecondsPerHour), 0.0f);
    // At a daily profit of 600, a ratio of 1 and luck of 1, two counted hours pay 7200 × 600 /
    // 3600 = 1200; luck moves that between 1176 and 1224.
    const float perSecond = PellixDistrictsManager::Current->GetTotalProfitPerDay() *
                            GameConfig::Instance()->OfflineCashRatioB1 * Random::Range(kLeastLuck, kMostLuck) /
                            kSecondsPerHour;
    return RoundToInt(std::min(counted * perSecond, kMostCash));
}

void PellixOffLinePage::OnOkClick() {
    PlayClickSound();
    Claim(kPlainNotes, m_cash);
}

void PellixOffLinePage::OnAdClick() {
    if (isClaimed) return;
    PlayClickSound();
    // The reward arrives later through OnVideoReward, and Claim drops it if another claim was made
    // in the meantime.
    PellixAdManager::Instance()->ShowRewardVideo(VideoComeSceneId::offline, {this, &PellixOffLinePage::OnVideoReward});
}

void PellixOffLinePage::OnVideoReward() { Claim(kVideoNotes, Multiplied(GameConfig::Instance()->OfflineCashAdRatio)); }

void PellixOffLinePage::OnDiamondClick() {
    if (isClaimed) return;
    PlayClickSound();
    const GameConfig& config = *GameConfig::Instance();
    if (Record().diamond < config.OfflineCashDiamond) return;
    // Diamonds must buy something: not when the plain amount fills the safe already.
    const int multiplied = Multiplied(config.OfflineCashDiamondRatio);
    // Checked again at the tap, since the room may have changed after the button was shown.
    if (!Adds(multiplied)) return Claim(kPlainNotes, m_cash);
    // Diamonds go before the claim; the isClaimed test above ensures that Claim will not turn it
    // down after they are spent.
    Record().AddDiamond(-config.OfflineCashDiamond);
    AnalyticsUtil::EasDiamondUse(config.OfflineCashDiamond, "offline");
    Claim(kDiamondNotes, multiplied);
}

void PellixOffLinePage::Claim(int flyCount, int cash) {
    // The flag is set before any cash moves, so a claim triggered during the payout returns at
    // once.
    if (std::exchange(isClaimed, true)) return;
    FlyCash(flyCount, cash);
    CloseSelf();
}

void PellixOffLinePage::FlyCash(int flyCount, int cash) {
    Log::Info(Format("Offline income: {0}", cash));
    // Reads the time pool, so it must run before the pool is emptied below.
    PellixRankManager::Instance()->OfflineSimDataUpdate(Cinema().offLineTimePool.TotalMinutes());
    const int before = Cinema().cash;
    Cinema().AddCash(cash, false);
    // The safe may take less than was earned; the cash that flies to the bar tells what it took, and none flies to
    // a full one.
    if (const int taken = Cinema().cash - before; taken > 0) Messenger<Vec2i>::Broadcast("FlyCash", {flyCount, taken});
    // Emptied before the save; otherwise the same absence could be paid again after a restart.
    Cinema().offLineTimePool = {};
    PellixRecordManager::Instance()->Save();
    AnalyticsUtil::EasCashGet(cash, "offline");
}

void PellixOffLinePage::CloseSelf() {
    // Calls OnClose directly: OnCloseClick would lead back into Claim, which is already used up,
    // and the page would stay open.
    OnClose();
    PellixSignInPage::OpenOnceADay();
}

void PellixOffLinePage::OnShopClick() {
    PlayClickSound();
    const auto shop = PellixUIManager::Open<PellixShopPage>(UIConfig::Instance()->ShopPage, true);
    shop->pageFrom = "offline";
    shop->SetChildPos(ShopPageId::Assistant);
    AnalyticsUtil::OnShopEnter("offline");
}

}  // namespace Pellix
