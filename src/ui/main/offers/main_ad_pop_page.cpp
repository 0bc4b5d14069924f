/*
 * Shows one offer on behalf of whoever opened it, who supplies the reward as a callback and the
 * text through the setters. The page ends in one of three ways: the video is rewarded and the
 * callback runs, the player closes it and may be shown the pack without ads, or the bottom packs
 * lead on to the shop.
 */
#include "ui/main/offers/main_ad_pop_page.h"

#include "data/save/record_manager.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "store/ads/ad_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/packs/gift_pack_pop_page.h"
#include "store/packs/pop_bottom_packs.h"
#include "store/shop/shop_page.h"

namespace Pellix {
namespace {

std::string_view ShopEntrance(VideoComeSceneId scene) {
    switch (scene) {
        case VideoComeSceneId::excash: return "ads_extra_cash_more";
        case VideoComeSceneId::exCustomer: return "ads_extra_passengers_more";
        case VideoComeSceneId::cashDiscount: return "ads_cash_decrease_more";
        case VideoComeSceneId::exGachaBox: return "ads_freechest_film_more";
        default: return "main_pop_bottom";
    }
}

// Someone who turns a video down may like to be rid of videos. Once a run is enough.
void SuggestNoAdsPack() {
    // A reference, so that the count below is raised in the ad manager itself and outlasts this
    // page.
    int& timesSuggested = PellixAdManager::Instance()->noAdsAutoPopTimes;
    if (timesSuggested > 0 || PellixRecordManager::Data()->isNoAds) return;
    ++timesSuggested;
    PellixUIManager::Open<PellixGiftPackPopPage>(UIConfig::Instance()->PopupRoyalPack)->SetOpenActiveClick(false);
    AnalyticsUtil::purchase_path = "shop_outside";
}

}  // namespace

REGISTER_COMPONENT(PellixMainAdPopPage);

void PellixMainAdPopPage::OnCreate() {
    VideoOfferPage::OnCreate();
    pellixPopBottomPacks->onGoClick = {this, &PellixMainAdPopPage::OnBottomPacksGo};
}

void PellixMainAdPopPage::SetValueText(std::string_view value) { textValue->SetText(value); }
void PellixMainAdPopPage::SetValueModelText(std::string_view value) { PellixUIManager::SetModelText(textValue, value); }

void PellixMainAdPopPage::UpdateStates() {
    VideoOfferPage::UpdateStates();
    pellixPopBottomPacks->SetActive(!IsFreeInTutorial());
    // The packs are refreshed just while they are visible.
    if (!IsFreeInTutorial()) pellixPopBottomPacks->UpdateStates();
}

void PellixMainAdPopPage::OnVideoReward() {
    // Moves the reward out of the member before running it, so the page no longer holds it when
    // OnClose runs. The opener must have set it by then.
    std::exchange(onVideoReward, nullptr)();
    OnClose();
}

void PellixMainAdPopPage::OnCloseClick() {
    VideoOfferPage::OnCloseClick();
    if (!isRewarded) SuggestNoAdsPack();
}

void PellixMainAdPopPage::OnBottomPacksGo() {
    OnClose();
    PellixUIManager::Open<PellixShopPage>(UIConfig::Instance()->ShopPage)->pageFrom = "main";
    // videoSceneId is read after OnClose, so closing must leave it as it was.
    AnalyticsUtil::OnShopEnter(ShopEntrance(videoSceneId));
}

}  // namespace Pellix
