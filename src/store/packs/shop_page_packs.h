#pragma once

#include "engine/ui/forward.h"
#include "store/shop/shop_cell.h"

namespace Pellix {

class PackContents;

// A gift pack, an assistant or the way to the growth fund, in the shop's list or under a pop-up.
class PellixPellixShopPagePacks : public PellixShopPagePaneCellItem {
public:
    // For a cell outside the shop's list.
    void SetIdMode(std::string iapId);
    void UpdateStates() override;

private:
    void OnCreate() override;
    void ShowFund() const;
    bool IsSoldOut() const;
    void OnBuyClicked();

    Ref<Button> btnBuy;
    Ref<GameObject> purchased;
    Ref<PackContents> contents;
    FIELDS(btnBuy, purchased, contents);

    bool isInShop = true;
};

}  // namespace Pellix
