/*
 * Offers extra cash for watching a video and pays double the amount worked out at opening. IsDue
 * tells whether to show the offer, OnOpen fixes the amount, and both ad buttons lead through
 * OnAdClick to OnVideoReward, which pays, saves and closes. Closings are counted in the saved
 * record, and that count in turn limits IsDue.
 */
#include "ui/management/building/big_ad_pop_page.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/current.h"
#include "store/ads/ad_manager.h"
#include "store/ads/video_button.h"
#include "store/analytics/analytics_util.h"
#include "tutorial/novice_manager.h"
#include "ui/management/page_links.h"

namespace Pellix {

REGISTER_COMPONENT(PellixBigAdPopPage);

namespace {

constexpr int kFlyingCoins = 8;

// Doubled in 64 bits and then clamped: 1,500,000,000 gives 2,147,483,647 and not an overflow.
int Doubled(int cash) { return SaturateToInt(int64_t{2} * cash); }

}  // namespace

bool PellixBigAdPopPage::IsDue() {
    // All four must hold: the extra cash lesson is over, no ad has been watched, closings are
    // below AdCloseCnt and the rating is high enough.
    return !PellixNoviceManager::IsExCashPhaseNoviceNotComplete() && !SaveRecord().haveWatchedAd &&
           SaveRecord().closeBigCashAdTimes < Rules().AdCloseCnt &&
           CinemaTotal(FacilityDataType::Rating) >= static_cast<float>(Rules().ExBigCashPopRate);
}

void PellixBigAdPopPage::OnCreate() {
    closeBtn->OnClick(this, [this] {
        PellixUIBasePage::PlayCloseEffect(*closeBtn);
        PellixUIBasePage::PlayCloseSound();
        CloseSelf();
    });
    btnAd->OnClick(this, &PellixBigAdPopPage::OnAdClick);
    btnSkipAd->OnClick(this, &PellixBigAdPopPage::OnAdClick);
}

void PellixBigAdPopPage::OnOpen() {
    SetActive(true);
    isRewarded = false;
    // Worked out once per opening, so the sum shown is the sum paid even if profits change during
    // the video.
    rewardCnt = PellixDistrictsManager::Current->GetTotalProfitForExCash();
    UpdateStates();
}

void PellixBigAdPopPage::CloseSelf() {
    // A page already hidden is not counted as closed again. Closing after a reward does count.
    if (!IsActiveSelf()) return;
    ++SaveRecord().closeBigCashAdTimes;
    SetActive(false);
}

void PellixBigAdPopPage::SetValueText(std::string_view text) const { textValue->SetText(text); }
void PellixBigAdPopPage::SetValueModelText(std::string_view text) const {
    PellixUIManager::SetModelText(textValue, text);
}

void PellixBigAdPopPage::UpdateStates() {
    SetValueText(PellixUIManager::GetMoneyStr(rewardCnt));
    textBigValue->SetText(" +" + PellixUIManager::GetMoneyStr(Doubled(rewardCnt)));
    VideoButton::ShowOrSkip(btnAd, btnSkipAd, videoSceneId);
}

void PellixBigAdPopPage::OnAdClick() {
    PellixUIBasePage::PlayClickSound();
    PellixAdManager::Instance()->ShowRewardVideo(videoSceneId, {this, &PellixBigAdPopPage::OnVideoReward});
}

void PellixBigAdPopPage::OnVideoReward() {
    // Pays once per opening, as only OnOpen clears the flag. If the page was closed in the
    // meantime, the cash is still paid and CloseSelf does nothing.
    if (std::exchange(isRewarded, true)) return;
    const int cash = Doubled(rewardCnt);
    CinemaRecord().AddCash(cash, true);
    PellixRecordManager::Instance()->Save();
    PageLinks::FlyCash(kFlyingCoins, cash);
    AnalyticsUtil::EasCashGet(cash, "BigAd");
    CloseSelf();
}

}  // namespace Pellix
