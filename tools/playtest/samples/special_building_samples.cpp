/*
 * Opens the gold coin, single facility and movie chooser pages. The two gold coin samples share
 * one page class and differ in the template and in the number passed to SetInfo. The upgrade
 * sample may change the save, since it raises building 1 from level 0 before it opens the page.
 */
#include "data/settings/ui_config.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "simulation/buildings/gold_coin_building_controller.h"
#include "simulation/buildings/gold_coin_manager.h"
#include "simulation/buildings/single_facility.h"
#include "simulation/game/current.h"
#include "ui/management/diy/diy_movie_select_page.h"
#include "ui/management/special_buildings/gold_coin_pages.h"

using namespace Pellix;

namespace Playtest {
namespace {

const PageSample build("GoldCoinBuildPage", [] {
    PellixUIManager::Open<GoldCoinPage>(UIConfig::Instance()->GoldCoinBuildPage)->SetInfo(4, nullptr);
});

const PageSample upgrade("GoldCoinUpgradePage", [] {
    // Built, but once only: a sweep may open it many times, and levels end.
    if (SaveRecord().GetGoldCoinBuildingRecordData(1).level == 0) SaveRecord().GoldCoinBuildingLevelUp(1);
    PellixUIManager::Open<GoldCoinPage>(UIConfig::Instance()->GoldCoinUpgradePage)->SetInfo(1, nullptr);
});

// The page is not opened by hand: the controller in the scene is told that it was selected, so the
// scene must hold one.
const PageSample single("SingleFacilityUpgradePage",
                        [] { Scenes::FindComponent<PellixSingleFacilityController>()->OnSelected(); });

const PageSample chooser("DiyMovieSelectPage", [] {
    PellixUIManager::Open<PellixDiyMovieSelectPage>(UIConfig::Instance()->DiyMovieSelectPage)
        ->SetDiyMoveSlotInfo(MovieQualityType::C, {});
});

}  // namespace
}  // namespace Playtest
