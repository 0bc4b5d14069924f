/*
 * Runs the two pages of a gold-coin building, one that builds it and one that raises its level.
 * SetInfo stores the id and the building, then calls the subclass's UpdateStates, which draws from
 * the table row and the saved level. Both buy buttons lead to the subclass's OnBuyClick, and from
 * there to the shared BuyLevel, which pays, raises the level and saves. Level 0 stands for a
 * building not yet built.
 */
#include "ui/management/special_buildings/gold_coin_pages.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "simulation/buffs/buff_manager.h"
#include "simulation/buildings/gold_coin_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "store/shop/currency_pops.h"

namespace Pellix {
namespace {

// The discount applies to cash only. The test for enough cash and the withdrawal both go through
// here, so they cannot disagree about the sum.
int Charged(const UpgradePrice& price) { return PellixBuffManager::Instance()->ApplyCashDiscount(price.amount); }
std::string Gain(const std::string& figure) { return PellixUIManager::GetColorStrByStyle(figure, "ColorGreen"); }

}  // namespace

REGISTER_COMPONENT(GoldCoinPage);
REGISTER_COMPONENT(PellixGoldCoinBuildPage);
REGISTER_COMPONENT(PellixGoldCoinUpgradePage);

void GoldCoinPage::OnCreate() {
    SpecialBuildingPage::OnCreate();
    // Either button can carry the price, so both buy. OnBuyClick is virtual, and the call lands in
    // the page that is open.
    for (const Ref<Button>& button : {btnBuy, discountUpgradeBtn}) button->OnClick(this, &GoldCoinPage::OnBuyClick);
}

void GoldCoinPage::SetInfo(int buildingId, Ref<SpecialBuilding> controller) {
    id = buildingId;
    building = std::move(controller);
    textName->SetTerm(Row().IdtName);
    textDesc->SetTerm(Row().IdtDesc);
    UpdateStates();
}

const GoldCoinBuildingData& GoldCoinPage::Row() const { return TableManager::TbGoldCoinBuilding().GetById(id); }
int GoldCoinPage::Level() const { return SaveRecord().GetGoldCoinBuildingRecordData(id).level; }

// The entry at the present level holds the cost of leaving it: entry 0 is the price of building,
// entry 3 the price of going from level 3 to 4.
UpgradePrice GoldCoinPage::Price() const {
    const GoldCoinBuildingInfo& info = Row().BuildingInfo.at(Level());
    const bool isCash = info.CostType == BuildingCostType::Cash;
    return {isCash ? FacilityDataType::UpCostCash : FacilityDataType::UpCostDiamond, info.CostValue};
}

// False for a price in diamonds, however few the player has; PayDiamonds tests those.
bool GoldCoinPage::IsShortOfCash() const { return Price().IsCash() && CinemaRecord().cash < Charged(Price()); }

void GoldCoinPage::ShowPrice(bool visible, bool pressable) const {
    PriceButtons{btnBuy, textBtnBuy, discountUpgradeBtn, discountUpgradeOriginalCostText, discountUpgradeCostText}.Show(
        Price(), visible, pressable);
}

bool GoldCoinPage::BuyLevel(const std::string& reason) {
    PlayUpgradeSound();
    // Taken before the level goes up, because Price() reads the saved level and would then give
    // the next step's cost.
    const UpgradePrice price = Price();
    if (price.IsCash()) {
        // A lack of cash is left to the caller to deal with, whereas PayDiamonds makes its own
        // offer.
        if (IsShortOfCash()) return false;
        CinemaRecord().AddCash(-Charged(price), false);
    } else {
        if (!PayDiamonds(price.amount)) return false;
        AnalyticsUtil::EasDiamondUse(price.amount, reason);
    }
    SaveRecord().GoldCoinBuildingLevelUp(id);
    PellixRecordManager::Instance()->Save();
    AnalyticsUtil::OnGoldCoinLevelUp(id);
    return true;
}

void PellixGoldCoinBuildPage::UpdateStates() {
    // A building that already stands has nothing to build, so the page closes as soon as SetInfo
    // reaches this.
    if (Level() > 0) return CloseSelf();
    imageIcon->SetSprite(Row().IconPre);
    ShowPrice(true, true);
}

void PellixGoldCoinBuildPage::OnBuyClick() {
    if (BuyLevel("build_goldcoin_building")) {
        Messenger<int>::Broadcast("OnGoldCoinBuilded", id);
        // BuyLevel has also failed when diamonds were lacking, but then the offer was already
        // made; this branch is for cash alone.
        CloseSelf();
    } else if (IsShortOfCash()) {
        PellixUIManager::Open<PellixCashBuyPop>(UIConfig::Instance()->CashBuyPop)->onPageJumpClose = {
            this, &SpecialBuildingPage::OnCloseClick};
    }
}

void PellixGoldCoinUpgradePage::OnCreate() {
    GoldCoinPage::OnCreate();
    Messenger<int>::AddListener("OnCashUpdate", this, &PellixGoldCoinUpgradePage::RefreshIfOpen);
}

void PellixGoldCoinUpgradePage::RefreshIfOpen() {
    // The listener is in place from creation on, so cash can change while the page is closed or
    // before SetInfo has given it an id.
    if (IsOpened() && id != 0) UpdateStates();
}

// The table counts level 0 too, so 9 entries make 8 the highest level.
int PellixGoldCoinUpgradePage::MaxLevel() const { return Count(Row().BuildingInfo) - 1; }

void PellixGoldCoinUpgradePage::UpdateStates() {
    const int level = Level();
    const int capacity = PellixGoldCoinManager::GetGoldCoinCapacityMax(id, level);
    const float seconds = PellixGoldCoinManager::GetGoldCoinTimeCost(id, level);
    textTitle->SetTerm(Row().IdtName);
    imageIcon->SetSprite(Row().IconSmall);
    textLevel->SetText(level);
    textCapacityTotal->SetText(capacity);
    textTimeCostTotal->SetText(Format("{0:F1}s", seconds));
    UpdateProgress();

    const bool isMax = level >= MaxLevel();
    btnMax->SetActive(isMax);
    ShowPrice(!isMax, !IsShortOfCash());
    // The last level has no successor, so the plain totals are shown and the lookups at level + 1
    // below are not reached.
    if (isMax) {
        textCapacityUp->SetText(capacity);
        return textTimeCostUp->SetText(textTimeCostTotal->GetText());
    }
    const int moreCoins = PellixGoldCoinManager::GetGoldCoinCapacityMax(id, level + 1) - capacity;
    const float secondsSaved = seconds - PellixGoldCoinManager::GetGoldCoinTimeCost(id, level + 1);
    // With a capacity of 100 now and 150 next, this reads 100 followed by a green +50.
    textCapacityUp->SetText(ToString(capacity) + Gain(Format("+{0}", moreCoins)));
    textTimeCostUp->SetText(ToString(seconds, "F1") + Gain(Format("-{0:F1}", secondsSaved)));
}

void PellixGoldCoinUpgradePage::UpdateProgress() {
    // At level 3 of 8 the share is 0.375: the text is cut down to 37%, and the particles sit at
    // 37.5% of the bar's width.
    const float share = static_cast<float>(Level()) / static_cast<float>(MaxLevel());
    textProgress->SetText(Format("{0}%", TruncToInt(share * 100)));
    imageProgress->SetFillAmount(share);
    psProgress->GetRect().SetAnchoredPosition({share * imageProgress->GetRect().Width(), 0});
}

void PellixGoldCoinUpgradePage::OnBuyClick() {
    if (Level() >= MaxLevel() || !BuyLevel("upgrade_goldcoin_building")) return;
    UpdateStates();
    psProgress->Play();
}

}  // namespace Pellix
