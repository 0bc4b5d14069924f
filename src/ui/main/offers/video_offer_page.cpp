/*
 * Runs the shared course of a rewarded pop-up: pick the buttons, take the video or free tap, and
 * report on closing whether a reward was earned. Subclasses supply the reward itself through
 * OnVideoReward.
 */
#include "ui/main/offers/video_offer_page.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "store/ads/ad_manager.h"
#include "store/ads/video_button.h"
#include "store/analytics/analytics_util.h"
#include "tutorial/novice_manager.h"

namespace Pellix {

REGISTER_COMPONENT(VideoOfferPage);

void VideoOfferPage::OnCreate() {
    CloseWith(closeBtn, Sparkle::Yes);
    btnAd->OnClick(this, &VideoOfferPage::OnAdClick);
    btnSkipAd->OnClick(this, &VideoOfferPage::OnAdClick);
    if (btnFree) btnFree->OnClick(this, &VideoOfferPage::OnFreeClick);
}

void VideoOfferPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    // Cleared on each opening, or a reward from an earlier visit would be reported again.
    isRewarded = false;
    UpdateStates();
}

void VideoOfferPage::OnClose() {
    PellixUIBasePage::OnClose();
    onPageClose(isRewarded);
    AnalyticsUtil::ResetPageAdShowCount(videoSceneId);
}

void VideoOfferPage::UpdateStates() {
    // A layout without the free button keeps its video buttons even during the tutorial.
    const bool isFree = btnFree && IsFreeInTutorial();
    if (btnFree) btnFree->SetActive(isFree);
    if (!isFree) return VideoButton::ShowOrSkip(btnAd, btnSkipAd, videoSceneId);
    btnAd->SetActive(false);
    btnSkipAd->SetActive(false);
}

bool VideoOfferPage::IsFreeInTutorial() {
    return PellixNoviceManager::IsPlaying(PellixNoviceManager::Instance()->ExCashPhase);
}

void VideoOfferPage::OnAdClick() {
    PlayClickSound();
    PellixAdManager::Instance()->ShowRewardVideo(videoSceneId, {this, &VideoOfferPage::Reward});
}

void VideoOfferPage::OnFreeClick() {
    PlayClickSound();
    Reward();
}

void VideoOfferPage::Reward() {
    // Set before the subclass runs, so a reward that closes the page still reports true.
    isRewarded = true;
    OnVideoReward();
}

}  // namespace Pellix
