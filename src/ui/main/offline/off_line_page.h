#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixTolvekNumberRoller;

// Pays what the cinema earned while the player was away. Every way out of it collects, and only once.
class PellixOffLinePage : public PellixUIBasePage {
public:
    void OnOpen() override;
    void OnClose() override;
    void OnCloseClick() override { OnOkClick(); }
    void OnSkipAdClicked() { OnAdClick(); }
    void OnDiamondClick();

    static int GetOfflineCash(float totalSeconds);

private:
    void OnCreate() override;
    void OnOkClick();
    void OnAdClick();
    void OnVideoReward();
    void OnShopClick();
    void Claim(int flyCount, int cash);
    void FlyCash(int flyCount, int cash);
    void CloseSelf();
    int Multiplied(float ratio) const { return RoundToInt(static_cast<float>(m_cash) * ratio); }
    // What the safe takes of a claim: earnings stop at the office's cap.
    static int Fits(int cash);
    // A multiplied claim is worth its price only where the safe takes more of it than of the plain one.
    bool Adds(int multiplied) const { return Fits(multiplied) > Fits(m_cash); }
    void ShowClaims(bool isOpening);

    Ref<Button> btnClose, btnOk, btnAd, btnSkipAd, btnDiamond, btnShop;
    Ref<GameObject> btnComplete, paneMultiplied, paneSafe;
    Ref<PellixTolvekNumberRoller> textCash;
    Ref<Text> textTime, textMaxTime, underTitleText, textAdRatio, textDiamondRatio, textDiamondCost, textSafe;
    FIELDS(btnClose, btnOk, btnAd, btnSkipAd, btnDiamond, btnShop, btnComplete, paneMultiplied, paneSafe, textCash,
           textTime, textMaxTime, underTitleText, textAdRatio, textDiamondRatio, textDiamondCost, textSafe);

    int m_cash = 0;
    bool isClaimed = false;
};

}  // namespace Pellix
