/*
 * Keeps a picture of the current cinema on screen until the level has loaded and the least time is
 * over, then hands over to the main page, the info bar and the camera. One timer drives both the
 * wait and the running dot.
 */
#include "ui/main/levels/level_switch_loading_page.h"

#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/game/game_level_manager.h"

namespace Pellix {
namespace {

// Any shorter and the page would be only a flicker.
constexpr float kLeastSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(PellixLevelSwitchLoadingPage);

void PellixLevelSwitchLoadingPage::OnOpen() {
    PellixUIBasePage::OnOpen();
    isClosed = false;
    progress = 0;
    LightDot();
    // The new cinema must already be the current one in the save when this page opens, or the old
    // one's picture and name would appear.
    const LevelData& level = TableManager::TbLevels().GetById(PellixRecordManager::Data()->currentGameLevelID);
    levelImage->SetSprite(level.ImageRound);
    levelName->SetTerm(level.NameIdt);
}

void PellixLevelSwitchLoadingPage::OnUpdate() {
    if (isClosed) return;
    // Unscaled time keeps the dots and the wait going even while game time stands still.
    progress += Time::UnscaledDelta();
    LightDot();
    if (progress >= kLeastSeconds && PellixGameLevelManager::isLevelLoaded) Finish();
}

void PellixLevelSwitchLoadingPage::Finish() {
    // Set first, so that a later update cannot finish a second time.
    isClosed = true;
    OnClose();
    PellixUIManager::Open(UIConfig::Instance()->MainPage);
    PellixUIManager::Open(UIConfig::Instance()->MainInfoBarPage);
    PellixCameraController::Instance()->RenderDefault();
    PellixCameraController::Instance()->ResetCamera();
}

void PellixLevelSwitchLoadingPage::LightDot() {
    // With 0.2 seconds a dot and three dots, 0.5 seconds lights index 2, and 0.7 seconds wraps
    // round to index 0. The list must not be empty, as the remainder would divide by zero.
    const int lit = TruncToInt(progress / dotSwitchSpeed) % Count(dots);
    for (int i = 0; i < Count(dots); ++i) dots[i]->SetGrey(i == lit ? 0 : 1);
}

}  // namespace Pellix
