/*
 * Draws one shop cell and handles its buy button, with the product id choosing the path. Fund
 * shows the diamonds reached so far and opens a page of its own; other ids are looked up in the
 * gift pack table, shown by PackContents and bought through PellixIAPManager.
 */
#include "store/packs/shop_page_packs.h"

#include "data/config/table_extensions.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "store/packs/pack_contents.h"
#include "store/purchases/iap_manager.h"
#include "store/shop/offers.h"

namespace Pellix {

namespace {

constexpr std::string_view kFund = "Fund";

const GiftPackData& PackOf(const std::string& iapId) {
    return *TableExtensions::GetByIapId(TableManager::TbGiftPack(), iapId);
}

}  // namespace

REGISTER_COMPONENT(PellixPellixShopPagePacks);

void PellixPellixShopPagePacks::OnCreate() {
    RefreshOn<std::string>(GameEvent::ON_PURCHASE_SUCC);
    btnBuy->OnClick(this, &PellixPellixShopPagePacks::OnBuyClicked);
}

void PellixPellixShopPagePacks::SetIdMode(std::string iapId) {
    row.iapId = std::move(iapId);
    isInShop = false;
    UpdateStates();
}

void PellixPellixShopPagePacks::UpdateStates() {
    if (row.iapId.empty()) return;
    if (row.iapId == kFund) return ShowFund();
    const bool isSoldOut = IsSoldOut();
    // With Refresh at 0 a sold-out pack does not come back, so the purchased mark replaces its
    // button. Other sold-out packs keep the button, but it cannot be pressed.
    const bool isGoneForGood = isSoldOut && PackOf(row.iapId).Refresh == 0;
    purchased->SetActive(isGoneForGood);
    btnBuy->SetActive(!isGoneForGood);
    PellixUIManager::ChangeYellowButtonTextColorInteractable(btnBuy, !isSoldOut);
    Offers::ShowPrice(btnBuy, row.iapId);
    contents->Show(row.iapId);
}

void PellixPellixShopPagePacks::ShowFund() const {
    const float rating = CinemaTotal(FacilityDataType::Rating);
    int reached = 0;
    for (const FundData& step : TableManager::TbFund().DataList()) {
        // The sum stops at the first step not reached, so the table must be sorted by rising Rank.
        // With ranks 10, 20 and 30, a rating of 25 adds up the first two.
        if (rating < static_cast<float>(step.Rank)) break;
        reached += step.Diamond;
    }
    Find<Text>("bg/reward2/totalDiamond")->SetText(Format("+{0}", reached));
}

bool PellixPellixShopPagePacks::IsSoldOut() const {
    const GiftPackData& pack = PackOf(row.iapId);
    const bool isAssistant =
        pack.Rewards.size() == 1 && RoundToInt(pack.Rewards[0].x) == ToInt(CommonRewardType::Assistant);
    // A one-time assistant is sold out once it is owned, whatever its buy count says.
    if (isAssistant && pack.Refresh == 0) return SaveRecord().HasAssistant(RoundToInt(pack.Rewards[0].y));
    return SaveRecord().GetGiftPackBuyCountLeft(row.iapId) <= 0;
}

void PellixPellixShopPagePacks::OnBuyClicked() {
    Offers::PlayClick();
    AnalyticsUtil::purchase_path = isInShop ? "shop_inside" : "shop_outside";
    if (row.iapId == kFund)
        PellixUIManager::Open(UIConfig::Instance()->FundPage);
    else
        PellixIAPManager::Instance()->Purchase(row.iapId, &PackContents::Announce);
}

}  // namespace Pellix
