#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixSeasonPassScrollerController;
class PellixShopInfoBar;

// The season's levels and their rewards. It takes the main page's place while it is open.
class PellixSeasonPassPage : public PellixUIBasePage {
public:
    void OnOpen() override;
    void OnCloseClick() override;
    void Refresh();
    // For a few seconds.
    void ShowTip(const std::string& text);
    PellixShopInfoBar& InfoBar() const { return *pellixShopInfoBar; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void RefreshExp();
    void RefreshNavButton();
    void OnNavClick();
    void OnBuyClick();
    Routine HideTipLater();

    Ref<Button> closeBtn, buySeasonButton, superRewardNavBtn;
    Ref<PellixShopInfoBar> pellixShopInfoBar;
    Ref<PellixSeasonPassScrollerController> pellixSeasonPassScrollerController;
    Ref<Text> seasonTitleText, endTimeDescText, buySeasonPassDescText, progressText, nextLevelText, offlineDurationTip,
        superRewardDesc;
    // The pill around the time left, which shows only when there is a time to tell.
    Ref<GameObject> progressBar, progressMaxText, tip, endTimePill;
    Ref<Image> progressBarForeground, superRewardIcon;
    FIELDS(closeBtn, buySeasonButton, superRewardNavBtn, pellixShopInfoBar, pellixSeasonPassScrollerController,
           seasonTitleText, endTimeDescText, buySeasonPassDescText, progressText, nextLevelText, offlineDurationTip,
           superRewardDesc, progressBar, progressMaxText, tip, endTimePill, progressBarForeground, superRewardIcon);

    int nextSuperRewardIndex = -1;
    bool showsPaidPass = false;
};

// Sells the paid pass of the loaded cinema.
class PellixSeasonPassBuyPage : public PellixUIBasePage {
public:
    void OnOpen() override;

private:
    void OnCreate() override;
    void OnBuyClick();
    void OnPurchased(const std::string& skuId);

    Ref<Button> btnBuy, btnNo;
    // One picture for each product.
    std::vector<Ref<GameObject>> panes;
    FIELDS(btnBuy, btnNo, panes);

    std::string iapId;
};

// Tells the rating at which the season starts.
class PellixSeasonPassPageUnlockRequire : public PellixUIBasePage {
public:
    void OnOpen() override;

private:
    void OnCreate() override { CloseWith(closeBtn2); }

    Ref<Button> closeBtn2;
    Ref<Text> requireInfoText;
    FIELDS(closeBtn2, requireInfoText);
};

}  // namespace Pellix
