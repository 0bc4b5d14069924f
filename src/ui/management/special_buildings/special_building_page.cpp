/*
 * Gives building pages their common opening, closing and diamond payment. Opening closes the main
 * page and backs up the camera; CloseSelf undoes both, while OnClose only ends the page and its
 * building's highlight.
 */
#include "ui/management/special_buildings/special_building_page.h"

#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/buildings/special_building.h"
#include "simulation/game/current.h"
#include "ui/management/page_links.h"

namespace Pellix {

REGISTER_COMPONENT(SpecialBuildingPage);

void SpecialBuildingPage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    CloseWith(btnCloseBg);
}

void SpecialBuildingPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    PellixUIManager::Close(UIConfig::Instance()->MainPage);
    PellixCameraController::Instance()->BackUpCamera();
}

void SpecialBuildingPage::OnClose() {
    PellixUIBasePage::OnClose();
    // The building is empty until a subclass has set it.
    if (building) building->ShowHighLight(false);
}

void SpecialBuildingPage::OnCloseClick() {
    PlayCloseSound();
    CloseSelf();
}

void SpecialBuildingPage::CloseSelf() {
    // The page ends first, then the camera is put back and the main page returns.
    OnClose();
    PellixCameraController::Instance()->ResetCamera();
    PellixUIManager::Open(UIConfig::Instance()->MainPage);
}

bool SpecialBuildingPage::PayDiamonds(int cost) {
    // Exactly enough will do: 50 diamonds pay a cost of 50, while 49 lead to the offer. Callers
    // grant the level as soon as this returns true.
    const bool hasEnough = SaveRecord().diamond >= cost;
    if (hasEnough)
        PellixUIManager::ConfirmDiamondUse(cost);
    else
        PageLinks::OfferDiamonds({this, &SpecialBuildingPage::OnCloseClick});
    return hasEnough;
}

void SpecialBuildingPage::PlayUpgradeSound() { AudioManager::PlaySound(AudioConfig::Instance()->UpgradeItem); }

}  // namespace Pellix
