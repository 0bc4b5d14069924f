/*
 * Runs the pop-up for a single gift pack, and the page that holds several of them and shows one.
 * SelectBox picks the pack, reports the showing and opens its pop-up. A purchase comes back
 * through a callback that announces the contents and then closes. When the player closes a pop-up
 * inside the page, the page closes too and may lead on to the sign-in page or the rank reward.
 */
#include "store/packs/gift_pack_pop_page.h"

#include "data/settings/store_config.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/time_manager.h"
#include "framework/ui/ui_manager.h"
#include "progression/ranking/rank_manager.h"
#include "progression/sign_in/sign_in_page.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "store/packs/pack_contents.h"
#include "store/purchases/iap_manager.h"
#include "store/shop/offers.h"

namespace Pellix {

REGISTER_COMPONENT(PellixGiftPackPopPage);
REGISTER_COMPONENT(PellixGiftPackPage);

void PellixGiftPackPopPage::OnCreate() {
    CloseWith(btnNo, Sparkle::Yes);
    btnBuy->OnClick(this, &PellixGiftPackPopPage::OnBuyClick);
}

void PellixGiftPackPopPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    if (SaveRecord().GetGiftPackBuyCountLeft(iapId) <= 0) return OnClose();
    if (iapId == "BeginnerPack") SaveRecord().SynOnlyOncePackTime();
    if (iapId == "LuckyMoviesPack") SaveRecord().SynMoviesPackTime();
    Offers::ShowPrice(btnBuy, iapId);
    contents->Show(iapId);
}

void PellixGiftPackPopPage::SetOpenActiveClick(bool isActiveClick) {
    const bool isRichPack = iapId == "RichPack";
    // RichPack alone has a countdown to report; for other packs the hours are -1.
    const double hoursLeft = isRichPack ? SaveRecord().GetOnlyOncePackCd().TotalHours() : -1;
    // The flag is set when the game opened the pack by itself; a player's own click leaves it as
    // it was.
    if (isRichPack && !isActiveClick) SaveRecord().isRichPackShowedToday = true;
    PellixRecordManager::Instance()->Save();
    AnalyticsUtil::OnIapPackPop(iapId, isActiveClick, static_cast<float>(hoursLeft));
}

void PellixGiftPackPopPage::OnBuyClick() {
    PlayClickSound();
    PellixIAPManager::Instance()->Purchase(iapId, {this, &PellixGiftPackPopPage::BuySucc});
}

void PellixGiftPackPopPage::BuySucc(const std::string& id) {
    PackContents::Announce(id);
    OnClose();
}

void PellixGiftPackPopPage::OnCloseClick() {
    PlayCloseSound();
    // The parent has this component only when the pop-up is one of the page's boxes. Anywhere else
    // just the pop-up closes.
    if (const auto container = Object().Parent()->GetComponent<PellixGiftPackPage>()) container->CloseSelf();
    OnClose();
}

void PellixGiftPackPage::OnCreate() { OnBack(this, &PellixGiftPackPage::OnCloseClick); }

void PellixGiftPackPage::SelectBox(int giftBoxIndex) {
    const PellixStoreConfig& config = *PellixStoreConfig::Instance();
    // The index serves both packs and mainPageGiftIapIdList, so their orders must match: 2 shows
    // packs[2] and sells the third id. The config's own choice can be negative too, and then the
    // page closes.
    const int boxIndex = giftBoxIndex < 0 ? config.GetCommendGiftBoxIndex() : giftBoxIndex;
    iapId = boxIndex < 0 ? "" : config.mainPageGiftIapIdList.at(boxIndex);
    if (boxIndex < 0) return OnClose();
    for (int i = 0; i < Count(packs); ++i) packs[i]->SetActive(i == boxIndex);
    packs.at(boxIndex)->SetOpenActiveClick(false);
    packs[boxIndex]->OnOpen();
}

void PellixGiftPackPage::OnBuyClick() {
    PlayClickSound();
    PellixIAPManager::Instance()->Purchase(iapId, {this, [this](const std::string& id) {
                                                       PackContents::Announce(id);
                                                       CloseSelf();
                                                   }});
}

void PellixGiftPackPage::OnCloseClick() {
    PlayCloseSound();
    CloseSelf();
}

void PellixGiftPackPage::CloseSelf() {
    OnClose();
    const bool wasFirstOpen = std::exchange(isFirstOpen, false);
    // OpenOnceADay stands first, so it is asked at every close. The rank page follows only if it
    // answers false on a first open with a reward waiting.
    if (!PellixSignInPage::OpenOnceADay() && wasFirstOpen && PellixRankManager::Instance()->HasReward())
        PellixUIManager::Open(UIConfig::Instance()->RankRewardPage);
}

}  // namespace Pellix
