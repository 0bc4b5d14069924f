/*
 * Two shop cells that draw themselves from live game state: one prices the season's paid track and
 * shows the time left, the other sums up permanent bonuses. SetData stores the row and runs
 * UpdateStates, and a successful purchase runs it again while the cell is shown. A tap sends the
 * row's product id to the purchase manager, whose success callback opens a tip page.
 */
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "progression/season_pass/season_pass_manager.h"
#include "simulation/buffs/buff_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "store/purchases/iap_manager.h"
#include "store/shop/offers.h"
#include "store/shop/shop_cell.h"

namespace Pellix {

// Sells the paid track of the season pass.
class PellixShopPageSeasonPass : public PellixShopPagePaneCellItem {
    void OnCreate() override {
        RefreshOn<std::string>(GameEvent::ON_PURCHASE_SUCC);
        btnBuy->OnClick(this, &PellixShopPageSeasonPass::OnBuyClicked);
    }

    void UpdateStates() override {
        Offers::ShowPrice(btnBuy, row.iapId);
        textTime->SetText(PellixSeasonPassManager::Instance()->GetTimeRemainingString());
    }

    void OnBuyClicked() {
        Offers::PlayClick();
        // Shared by the whole game, so it is set before the purchase starts; otherwise it would
        // still hold the path of an earlier one.
        AnalyticsUtil::purchase_path = "shop_inside";
        PellixIAPManager::Instance()->Purchase(row.iapId, {this, &PellixShopPageSeasonPass::BuySucc});
    }

    void BuySucc() { PellixUIManager::Open(UIConfig::Instance()->SeasonPassBuyTip)->InitSortingOrder(); }

    Ref<Button> btnBuy;
    Ref<Text> textTime;
    FIELDS(btnBuy, textTime);
};

// What the player's assistants come to.
class PellixPellixShopPageAssistantHead : public PellixShopPagePaneCellItem {
    void OnCreate() override { RefreshOn<std::string>(GameEvent::ON_PURCHASE_SUCC); }

    void UpdateStates() override {
        // The ratio is a fraction, so 0.25 reads as 25%. Rounding keeps a product such as
        // 28.999998 from being cut to 28.
        const int percent = RoundToInt(PellixBuffManager::Instance()->GetProfitPermanentRatio() * 100);
        PellixUIManager::SetModelText(textProfitRatio, Format("{0}%", percent));
        PellixUIManager::SetModelText(textOfflineHour, SaveRecord().maxOffLineDuration);
    }

    Ref<Text> textProfitRatio, textOfflineHour;
    FIELDS(textProfitRatio, textOfflineHour);
};

REGISTER_COMPONENT(PellixShopPageSeasonPass);
REGISTER_COMPONENT(PellixPellixShopPageAssistantHead);

}  // namespace Pellix
