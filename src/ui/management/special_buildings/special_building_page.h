#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

class SpecialBuilding;

// The page of a building outside the districts. While it is open the main page is away and the camera is held.
class SpecialBuildingPage : public PellixUIBasePage {
public:
    void OnOpen() override;
    void OnClose() override;
    void OnCloseClick() override;

protected:
    void OnCreate() override;
    virtual void CloseSelf();
    // Takes the diamonds, or offers to sell the player some.
    bool PayDiamonds(int cost);
    static void PlayUpgradeSound();

    int id = 0;
    Ref<SpecialBuilding> building;

private:
    Ref<Button> btnClose, btnCloseBg;
    FIELDS(btnClose, btnCloseBg);
};

}  // namespace Pellix
