#pragma once

#include "ui/management/building/upgrade_price.h"
#include "ui/management/special_buildings/special_building_page.h"

namespace Cfg::IdleGame {
struct GoldCoinBuildingData;
}

namespace Pellix {

// What the two pages of a gold-coin building share: the building, and the price of its next level.
class GoldCoinPage : public SpecialBuildingPage {
public:
    void SetInfo(int buildingId, Ref<SpecialBuilding> controller);

protected:
    void OnCreate() override;
    virtual void UpdateStates() = 0;
    virtual void OnBuyClick() = 0;
    const GoldCoinBuildingData& Row() const;
    int Level() const;
    UpgradePrice Price() const;
    bool IsShortOfCash() const;
    void ShowPrice(bool visible, bool pressable) const;
    // Pays for the next level and saves it. False when the player is short.
    bool BuyLevel(const std::string& reason);

    Ref<Text> textName, textDesc;
    Ref<Image> imageIcon;

private:
    Ref<Button> btnBuy, discountUpgradeBtn;
    Ref<Text> textBtnBuy, discountUpgradeOriginalCostText, discountUpgradeCostText;
    FIELDS(textName, textDesc, imageIcon, btnBuy, discountUpgradeBtn, textBtnBuy, discountUpgradeOriginalCostText,
           discountUpgradeCostText);
};

// Builds a gold-coin building, and closes.
class PellixGoldCoinBuildPage : public GoldCoinPage {
    void UpdateStates() override;
    void OnBuyClick() override;
};

// Shows what a built one holds and yields, and raises it level by level.
class PellixGoldCoinUpgradePage : public GoldCoinPage {
    void OnCreate() override;
    void UpdateStates() override;
    void OnBuyClick() override;
    void UpdateProgress();
    void RefreshIfOpen();
    int MaxLevel() const;

    Ref<Text> textTitle, textLevel, textProgress, textCapacityTotal, textTimeCostTotal, textCapacityUp, textTimeCostUp;
    Ref<Image> imageProgress;
    Ref<UiParticles> psProgress;
    Ref<GameObject> btnMax;
    FIELDS(textTitle, textLevel, textProgress, textCapacityTotal, textTimeCostTotal, textCapacityUp, textTimeCostUp,
           imageProgress, psProgress, btnMax);
};

}  // namespace Pellix
