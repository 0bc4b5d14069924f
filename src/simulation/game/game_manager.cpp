/*
 * Brings the game up in two stages. Init prepares the managers and starts the cinema's load
 * partway through, reporting to separate progress stages for itself and the level; StartGame then
 * opens the pages and puts the camera in place. The tutorial's state decides both the music and
 * whether the offline page may appear.
 */
#include "simulation/game/game_manager.h"

#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/storage/storage.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/progress_stage.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/effects/facility_effect_manager.h"
#include "presentation/overlays/world_ui.h"
#include "progression/activity/activity_manager.h"
#include "progression/ranking/rank_manager.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/game/current.h"
#include "simulation/game/game_time_manager.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/vehicles/vehicles_manager.h"
#include "store/ads/ad_manager.h"
#include "store/analytics/analytics_util.h"
#include "tutorial/dialog_manager.h"
#include "tutorial/guide_manager.h"
#include "tutorial/novice_manager.h"
#include "ui/main/fly/fly_item_manager.h"
#include "ui/main/tips/tips_pop_manager.h"
#include "ui/management/tasks/movie_task_manager.h"

namespace Pellix {
namespace {

void StartMusic() {
    const auto& audio = AudioConfig::Instance();
    // The tutorial has a fixed track; otherwise each start draws one at random.
    const bool isInTutorial = PellixNoviceManager::IsStartNoviceNotComplete();
    AudioManager::PlayMusic(isInTutorial ? audio->GuideBGM : audio->GetRandomMusic(), 1, 0);
}

bool IsOfflineIncomeDue() {
    // OffLineSetTime is in minutes and the pool is compared in seconds: a setting of 10 needs at
    // least 600. During the start tutorial the answer is no, however long the player was away.
    return !PellixNoviceManager::IsStartNoviceNotComplete() &&
           CinemaRecord().offLineTimePool.TotalSeconds() >= Rules().OffLineSetTime * 60;
}

}  // namespace

void PellixGameManager::OnStart() {
    // An id that is already set wins over the stored one.
    if (PlayerID.empty()) PlayerID = Preferences::GetString("PlayFabID");
}

Routine PellixGameManager::Init(ProgressStage* progressStage, ProgressStage* progressLevelStage) {
    // The camera is prepared before the level manager starts, because the end of a level's load
    // sets its zoom limits and boundaries.
    PellixCameraController::Instance()->Init();
    PellixFacilityEffectManager::Instance();
    PellixFlyItemManager::Instance()->Init();
    PellixTipsPopManager::Instance()->Init();
    PellixMoviesManager::Instance()->Reset();
    PellixGameTimeManager::Instance()->Init();
    progressStage->SetProgress(0.5f);

    // Returns with the current cinema's row set, while the scene reports its own completion later
    // through a callback.
    PellixGameLevelManager::Instance()->Init(progressLevelStage);
    PellixGuideManager::Instance()->Init();
    PellixDialogManager::Instance()->Init();
    PellixCustomersManager::Instance()->Init();
    PellixVehiclesManager::Instance()->Init();
    PellixAdManager::Instance();
    AnalyticsUtil::OnGameStart();
    progressStage->SetProgress(0.75f);
    // Yields a frame, so the progress set above can be shown before the remaining work.
    co_await NextFrame();

    StartMusic();
    PellixNoviceManager::Instance()->Init();
    PellixMovieTaskManager::Instance()->Init();
    PellixActivityManager::Instance()->Init();
    progressStage->SetProgress(1);
}

void PellixGameManager::StartGame() {
    PellixRankManager::Instance()->Init();

    const auto& pages = UIConfig::Instance();
    // Opened ahead of the main pages, and only when enough time away has gathered.
    if (IsOfflineIncomeDue()) PellixUIManager::Open(pages->OffLinePage);
    PellixUIManager::Open(pages->MainPage);
    PellixUIManager::Open(pages->MainInfoBarPage);

    PellixCameraController::Instance()->RenderDefault();
    PellixCameraController::Instance()->ResetCamera();
}

}  // namespace Pellix
