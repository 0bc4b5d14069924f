#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixPopBottomPacks;

// Sells a currency on the spot, where the player has run short of it.
class CurrencyBuyPop : public PellixUIBasePage {
public:
    void OnOpen() override;
    virtual void UpdateStates() {}

    // The opener's way to close its own page when the player leaves for the shop. Set it after each opening.
    Callback<> onPageJumpClose;

protected:
    void OnCreate() override;
    virtual void OnBuyClicked(int /*index*/) {}
    void RefreshIfShown();

    Ref<Button> btnClose;
    std::vector<Ref<GameObject>> items;
    Ref<PellixPopBottomPacks> pellixPopBottomPacks;
    // How the analytics name the way from here to the shop.
    std::string shopEntrance;
    FIELDS(btnClose, items, pellixPopBottomPacks, shopEntrance);

private:
    void OnGoClick();
};

// The first cash boxes, for diamonds.
class PellixCashBuyPop : public CurrencyBuyPop {
public:
    void UpdateStates() override;

private:
    void OnCreate() override;
    void OnBuyClicked(int index) override;
};

// The smallest diamond packs, for money.
class PellixDiamondBuyPop : public CurrencyBuyPop {
public:
    void UpdateStates() override;
    // The strip of gift packs is hidden at each opening.
    void ShowBottom();

private:
    void OnBuyClicked(int index) override;

    std::vector<std::string> iapIdList{"Diamond160", "Diamond500"};
    FIELDS(iapIdList);
};

}  // namespace Pellix
