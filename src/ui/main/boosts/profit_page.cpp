/*
 * Shows how much boosted time is left and what a video adds to it, with two buttons that lead to
 * the shop. A rewarded video adds time to the current cinema's record, saves it and redraws the
 * page. The countdown is read from that record at each update, so the page keeps no time of its
 * own that could drift from it.
 */
#include "data/save/record_manager.h"
#include "data/settings/game_config.h"
#include "data/settings/store_config.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/shop/shop_page.h"
#include "ui/main/offers/video_offer_page.h"

namespace Pellix {

// Each video adds time to the profit boost. The page stays open for the next.
class PellixProfitPage : public VideoOfferPage {
    static constexpr float kFullBarSeconds = 3600;

    void OnCreate() override {
        VideoOfferPage::OnCreate();
        OnBack(this, &PellixProfitPage::OnClose);
        btnGO->OnClick(this, [this] { GoToShop("profit", true)->SetChildPos(ShopPageId::Assistant); });
        btnGoShop->OnClick(this, [this] { GoToShop("main", false); });
    }

    void OnUpdate() override { ShowTimeLeft(); }

    void UpdateStates() override {
        VideoOfferPage::UpdateStates();
        const bool isAssistantForSale = PellixStoreConfig::Instance()->HasProfitAssistantNotBuy();
        // The two exclude each other: btnGO shows while an assistant is still for sale,
        // btnComplete once none is.
        btnGO->SetActive(isAssistantForSale);
        btnComplete->SetActive(!isAssistantForSale);
        const GameConfig& config = *GameConfig::Instance();
        // The added time is divided by 60 for display, so a setting of 1800 reads as 30.
        PellixUIManager::SetModelText(textValue, config.BoostProfitPercent, config.BoostProfitAddTime / 60);
        ShowTimeLeft();
    }

    void ShowTimeLeft() {
        // A negative time left shows as 0.
        const int seconds = std::max(TruncToInt(Cinema().GetBoostProfitTimeCD().TotalSeconds()), 0);
        textLeftTime->SetText(PellixUIManager::GetCDStringRemoveZero(seconds));
        // 1800 seconds left fill half the bar, and 3600 fill it.
        movieUpProgressImage->SetFillAmount(static_cast<float>(seconds) / kFullBarSeconds);
    }

    void OnVideoReward() override {
        // The time is added before the refresh, which then reads the new total.
        Cinema().AddBoostProfitTime();
        PellixRecordManager::Instance()->Save();
        UpdateStates();
    }

    Ref<PellixShopPage> GoToShop(std::string from, bool withChildPages) {
        PlayClickSound();
        const auto shop = PellixUIManager::Open<PellixShopPage>(UIConfig::Instance()->ShopPage, withChildPages);
        shop->pageFrom = std::move(from);
        // Both buttons report the same name here; only pageFrom tells them apart.
        AnalyticsUtil::OnShopEnter("profit");
        OnClose();
        return shop;
    }

    static GameLevelRecordData& Cinema() { return PellixRecordManager::Data()->GetCurrentGameLevelRecordData(); }

    Ref<Button> btnGO, btnGoShop;
    Ref<GameObject> btnComplete;
    Ref<Text> textValue, textLeftTime;
    Ref<Image> movieUpProgressImage;
    FIELDS(btnGO, btnGoShop, btnComplete, textValue, textLeftTime, movieUpProgressImage);
};

REGISTER_COMPONENT(PellixProfitPage);

}  // namespace Pellix
