#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PackContents;

// The pop-up offer of one gift pack. It does not stay open for a pack that is sold out.
class PellixGiftPackPopPage : public PellixUIBasePage {
public:
    void OnOpen() override;
    void OnCloseClick() override;
    // Reports the showing, and whether the player asked for it. Call it right after opening.
    void SetOpenActiveClick(bool isActiveClick);

private:
    void OnCreate() override;
    void OnBuyClick();
    void BuySucc(const std::string& id);

    std::string iapId = "Noads";
    Ref<Button> btnBuy, btnNo;
    Ref<PackContents> contents;
    FIELDS(iapId, btnBuy, btnNo, contents);
};

// Shows one of the big packs through a pop-up of its own, and then lets the day's other pop-ups follow.
class PellixGiftPackPage : public PellixUIBasePage {
public:
    // -1 picks the first pack that is still on sale.
    void SelectBox(int giftBoxIndex);
    // Marks it as opened by the game, at the start of the day.
    void FirstOpen() { isFirstOpen = true; }
    void OnBuyClick();
    void OnCloseClick() override;
    void CloseSelf();

private:
    void OnCreate() override;

    std::vector<Ref<PellixGiftPackPopPage>> packs;
    FIELDS(packs);

    std::string iapId;
    bool isFirstOpen = false;
};

}  // namespace Pellix
