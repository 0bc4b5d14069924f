/*
 * Shows the fund, a list of steps that pay diamonds as the total rating grows, and sells it. The
 * page is the data source of its own recycling list, and the cells read their state from the save
 * record whenever they are filled, so a cell can serve any step. A claim without the fund opens
 * the buying pop-up instead of paying out. A finished purchase is thanked by the callback of
 * whoever started it, while the page redraws on the general purchase message.
 */
#include "store/fund/fund_page.h"

#include "data/settings/store_config.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "store/purchases/iap_manager.h"
#include "store/shop/offers.h"
#include "store/shop/shop_info_bar.h"
#include "ui/main/fly/fly_item_manager.h"

namespace Pellix {

namespace {

// Serves both as the id to purchase and as the key of the purchase count in the save.
constexpr const char* kFund = "Fund";

// Over all cinemas.
int TotalRating() { return TruncToInt(TableManager::TbLevels().GetTotalDataValueCurLevel(FacilityDataType::Rating)); }
// The total comes from the settings and is not added up from the table, so changing the steps
// calls for a matching change there.
std::string AdvertisedTotal() { return Format("+{0}", PellixStoreConfig::Instance()->FundTotalDiamond); }

}  // namespace

// A step of the fund.
class PellixFundCellItem : public CellView {
public:
    void SetData(int dataIndex) {
        index = dataIndex;
        // A reference into the record, so the next line changes the save data: a step that was
        // reached counts as shown once a cell has displayed it. Other states stay as they are.
        int& state = SaveRecord().GetFundStateInfo(index).state;
        if (state == FundStateInfo::kReached) state = FundStateInfo::kShown;
        texRank->SetText(Step().Rank);
        textDiamond->SetText(Step().Diamond);

        const bool isClaimed = SaveRecord().IsFundGetted(index);
        // A recycled cell may still look like its last step, so both buttons and the background
        // are set in either case.
        btnOk->SetActive(isClaimed);
        btnGet->SetActive(!isClaimed);
        bg->SetSprite(isClaimed ? spriteBgGetted : spriteBgUnGet);
        // A rating equal to the step's rank is enough: rank 50 is met at 50, not at 49.
        PellixUIManager::ChangeGreenButtonTextColorInteractable(btnGet, TotalRating() >= Step().Rank);
    }
    void RefreshCellView() override { SetData(index); }

private:
    void OnCreate() override { btnGet->OnClick(this, &PellixFundCellItem::OnGetClick); }
    const FundData& Step() const { return TableManager::TbFund().DataList().at(index); }

    void OnGetClick() {
        Offers::PlayClick();
        // Without the fund the click leads to the offer and returns before anything is granted or
        // marked.
        if (!SaveRecord().isFundUnlock) {
            PellixUIManager::Open(UIConfig::Instance()->FundBuyPop);
            return;
        }
        // The diamonds and the claimed mark are both set before the save, so neither is stored
        // without the other. The mark also makes the refresh below hide the claim button.
        SaveRecord().AddDiamond(Step().Diamond);
        SaveRecord().SetFundGetted(index, true);
        PellixRecordManager::Instance()->Save();
        // The page is looked up among the cell's parents, so cells have to live beneath a
        // PellixFundPage.
        Object().GetComponentInParent<PellixFundPage>()->FlyDiamond();
        RefreshCellView();
        AnalyticsUtil::EasDiamondGet(Step().Diamond, "fund");
    }

    Sprite spriteBgUnGet, spriteBgGetted;
    Ref<Image> bg;
    Ref<Text> texRank, textDiamond;
    Ref<Button> btnGet;
    Ref<GameObject> btnOk;
    FIELDS(spriteBgUnGet, spriteBgGetted, bg, texRank, textDiamond, btnGet, btnOk);

    int index = 0;
};

// Sells the fund to a player who tries to claim without it.
class PellixFundBuyPop : public PellixUIBasePage {
    void OnCreate() override {
        CloseWith(btnClose, Sparkle::Yes);
        btnBuy->OnClick(this, &PellixFundBuyPop::OnBuyClick);
    }

    void OnOpen() override {
        // The texts are filled on each opening, so they follow the current settings and price.
        PellixUIBasePage::OnOpen();
        textDiamond->SetText(AdvertisedTotal());
        Offers::ShowPrice(btnBuy, kFund);
    }

    void OnBuyClick() {
        PlayClickSound();
        // This callback thanks and closes; the fund page behind it redraws through its own
        // purchase listener.
        PellixIAPManager::Instance()->Purchase(kFund, {this, &PellixFundBuyPop::BuySucc});
    }

    void BuySucc() {
        Offers::SayThanks();
        OnClose();
    }

    Ref<Button> btnClose, btnBuy;
    Ref<Text> textDiamond;
    FIELDS(btnClose, btnBuy, textDiamond);
};

REGISTER_COMPONENT(PellixFundCellItem);
REGISTER_COMPONENT(PellixFundBuyPop);
REGISTER_COMPONENT(PellixFundPage);

void PellixFundPage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    btnBuy->OnClick(this, &PellixFundPage::OnBuyClick);
    // The list asks this page for its count and cells, so the source has to be set before OnOpen
    // reloads the data.
    scroller->SetSource(this);
    Messenger<std::string>::AddListener(GameEvent::ON_PURCHASE_SUCC, this, &PellixFundPage::OnPurchaseSucc);
}

void PellixFundPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    // The list is rebuilt first, so that the refresh in UpdateStates works on the current cells.
    scroller->ReloadData();
    UpdateStates();
}

void PellixFundPage::UpdateStates() {
    // The fund is on sale as long as a purchase is left; after that the purchased mark takes the
    // button's place.
    const bool isOnSale = SaveRecord().GetGiftPackBuyCountLeft(kFund) > 0;
    purchased->SetActive(!isOnSale);
    btnBuy->SetActive(isOnSale);
    Offers::ShowPrice(btnBuy, kFund);
    textDesc->SetText(AdvertisedTotal());
    PellixUIManager::SetModelText(textRank, TotalRating());
    // Covers the cells now in view. Those scrolled in later are filled by GetCellView.
    scroller->RefreshActiveCellViews();
}

void PellixFundPage::OnBuyClick() {
    PlayClickSound();
    // Just says thanks. The change from button to purchased mark comes through OnPurchaseSucc.
    PellixIAPManager::Instance()->Purchase(kFund, [](const std::string&) { Offers::SayThanks(); });
}

void PellixFundPage::OnPurchaseSucc(const std::string& iapId) {
    // The message arrives for other products too, and also while the page is closed. Nothing is
    // lost then, because OnOpen redraws everything.
    if (IsOpened() && iapId == kFund) UpdateStates();
}

void PellixFundPage::FlyDiamond() {
    PellixFlyItemManager::Instance()->FlyParticleFromWorldPos(
        FlyItemType::ParticleDiamond, pellixShopInfoBar->GetDiamondSparkParticleTransform()->Position());
}

int PellixFundPage::GetNumberOfCells(RecyclingList&) { return Count(TableManager::TbFund().DataList()); }

Ref<CellView> PellixFundPage::GetCellView(RecyclingList& list, int dataIndex) {
    // The list may hand back a cell that showed another step, so SetData has to run before it is
    // returned.
    const auto cell = list.GetCellView<PellixFundCellItem>(cellTemplate);
    cell->SetData(dataIndex);
    return cell;
}

}  // namespace Pellix
