/*
 * Takes the player from one cinema to another and credits the time spent away. A switch stamps the
 * old record, clears what the managers hold, unloads the old scene and loads the new one, whose
 * callback runs InitLevelManagers. The flag isLevelLoaded guards the frames between: while it is
 * false, updates, quits and pauses leave levelUnloadTime alone, so the absence can still be
 * measured. CurrentLevelTableData is set before the scene loads, since the initialisation steps
 * read it.
 */
#include "simulation/game/game_level_manager.h"

#include "data/settings/ui_config.h"
#include "engine/assets/resources.h"
#include "engine/navigation/walk_area.h"
#include "engine/time/time.h"
#include "framework/core/build_config.h"
#include "framework/core/messenger.h"
#include "framework/core/scenes_manager.h"
#include "framework/debug/debug_gui.h"
#include "framework/debug/gm_manager.h"
#include "framework/ui/ui_manager.h"
#include "presentation/batching/flip_book.h"
#include "presentation/batching/model_merger_manager.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/effects/district_hint_manager.h"
#include "presentation/effects/model_highlight_preview.h"
#include "presentation/lighting/day_night_manager.h"
#include "presentation/overlays/world_ui.h"
#include "progression/activity/activity_manager.h"
#include "progression/ranking/rank_manager.h"
#include "progression/season_pass/season_pass_manager.h"
#include "progression/tasks/task_manager.h"
#include "simulation/buildings/gold_coin_manager.h"
#include "simulation/buildings/single_facility.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/game/game_time_manager.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "simulation/vehicles/ex_customer_manager.h"
#include "simulation/vehicles/vehicles_manager.h"

namespace Pellix {
namespace {

// Runs on unscaled time, so the game's time scale does not stretch it. The last step may fall just
// below zero, as 0.01 less 0.016 does, and the next call sets it to 0.
void CountDown(float& seconds) { seconds = seconds > 0 ? seconds - Time::UnscaledDelta() : 0; }

void SetUpCamera() {
    const Vec2 sizes = Rules().GetCameraSetting(CinemaRow().Id).CameraSize;
    PellixCameraController::Instance()->SetMinMax(sizes.x, sizes.y);
    // Cinema ids count from 1 and the boundaries from 0.
    PellixCameraController::Instance()->SetBoundaries(CinemaRow().Id - 1);
}

void GainTenMovies() {
    for (int i = 0; i < 10; ++i) PellixMoviesManager::Instance()->RandomGainMovie();
}

struct DebugRow {
    const char* label;
    void (*act)();
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Each looks up the current record when pressed, so the rows stay right after a switch.
constexpr DebugRow kDebugRows[] = {
    {"清空金币", [] { CinemaRecord().cash = 0; }},
    {"增加1000000金币", [] { CinemaRecord().AddCash(1'000'000, false); }},
    {"增加10000000金币", [] { CinemaRecord().AddCash(10'000'000, false); }},
    {"增加1000钻石", [] { SaveRecord().AddDiamond(1000); }},
    {"增加1000黄金币", [] { SaveRecord().AddGoldCoin(1000); }},
    {"随机获取10部电影", &GainTenMovies},
    {"获取所有影片", [] { PellixMoviesManager::Instance()->GainAllMovie(); }},
    {"开启新活动", [] { PellixActivityManager::Instance()->StartNewActivity(true); }},
    {"开启新排行", [] { PellixRankManager::Instance()->StartNewRank(false); }},
};

}  // namespace

void PellixGameLevelManager::Init(ProgressStage* progressStage) {
    // Held false until InitLevelManagers has finished, so that OnUpdate does not touch the record
    // during the first load.
    isLevelLoaded = false;
    SwitchLevel(progressStage);
    if (BuildConfig::IsDebug()) GMManager::OnDrawInstruct.Add(this, &PellixGameLevelManager::RegisterGMHelper);
}

void PellixGameLevelManager::SwitchToLevel(int nextLevelID) {
    if (nextLevelID == SaveRecord().currentGameLevelID) return;
    // Must come before the id changes: CinemaRecord follows currentGameLevelID, and afterwards the
    // leave time would land on the new cinema's record.
    BeforeUnloadLevel();
    SaveRecord().currentGameLevelID = nextLevelID;
    // Closing comes first, or it would take the loading page down as well.
    PellixUIManager::CloseAll();
    PellixUIManager::Open(UIConfig::Instance()->LevelSwitchLoadingPage);
    BeforeLoadLevel();
    SwitchLevel(nullptr);
}

bool PellixGameLevelManager::HasNewGameLevel() const {
    // Compares against the highest cinema reached, not the one being played, so the answer is the
    // same in an older cinema. There is no next row after the last cinema, which gives false.
    const int highest = SaveRecord().maxUnlockedGameLevelID;
    const LevelData* next = TableManager::TbLevels().GetOrDefault(highest + 1);
    if (!next) return false;
    const float rating = TableManager::TbLevels().GetById(highest).GetTotalDataValueCurLevel(FacilityDataType::Rating);
    // The rating is cut to a whole number, so 99.9 does not meet an unlock rank of 100.
    return TruncToInt(rating) >= next->UnlockRank &&
           Count(PellixMoviesManager::Instance()->UnlockedMovieIds) >= next->UnlockMovieCount;
}

void PellixGameLevelManager::OnUpdate() {
    if (!isLevelLoaded) return;
    auto& cinema = CinemaRecord();
    CountDown(cinema.QuickPassDuration);
    CountDown(cinema.AutoCollectStarDuration);
    // Stamped on every update, so even a game that ends without a quit or pause has a recent leave
    // time in whatever was saved last.
    cinema.levelUnloadTime = DateTime::UtcNow();
}

void PellixGameLevelManager::SwitchLevel(ProgressStage* progressStage) {
    // Empty on the first load, when there is no earlier scene to unload.
    if (!_lastSceneName.empty()) {
        MLog::Log("GameLevelManager", "PellixGameLevelManager UnloadScene");
        ScenesManager::UnloadScene(_lastSceneName);
    }
    const int levelId = SaveRecord().currentGameLevelID;
    CurrentLevelTableData = &TableManager::TbLevels().GetById(levelId);
    // Entering a cinema is what records it as reached, and HasNewGameLevel then measures from
    // there.
    SaveRecord().SetMaxUnlockedGameLevelID(levelId);
    _lastSceneName = CurrentLevelTableData->SceneName;
    ScenesManager::LoadLevelScene(_lastSceneName, true, LoadMode::Additive,
                                  {this, &PellixGameLevelManager::OnLevelLoaded}, progressStage);
}

void PellixGameLevelManager::BeforeUnloadLevel() { CinemaRecord().levelUnloadTime = DateTime::UtcNow(); }

// The next start then counts the time away from now. During the start tutorial the save does nothing, and the lesson
// starts again on the record as it was.
void PellixGameLevelManager::OnQuit() {
    // A quit in mid-load must not stamp the time: the absence is not credited yet and would be
    // lost.
    if (!isLevelLoaded) return;
    BeforeUnloadLevel();
    PellixRecordManager::Instance()->SaveOnQuit();
}

// A phone ends a game in the background without a quit. One that comes back plays on, and a save that failed is told
// on the pages it then draws.
void PellixGameLevelManager::OnPause(bool paused) {
    // Coming back calls this with false and needs nothing, since OnUpdate carries on stamping the
    // time.
    if (!paused || !isLevelLoaded) return;
    BeforeUnloadLevel();
    PellixRecordManager::Instance()->SaveOnDevice();
}

void PellixGameLevelManager::BeforeLoadLevel() {
    // Goes first, so OnUpdate stops working on the record while the managers are emptied. Game
    // time stays paused from here until InitLevelManagers releases it.
    isLevelLoaded = false;
    PellixGameTimeManager::Pause = true;
    PellixMoviesManager::Instance()->Reset();
    PellixVehiclesManager::Instance()->ReclaimAll();
    PellixCustomersManager::Instance()->ReclaimAll();
    PellixWorldUI::Instance()->ReclaimAll();
    PellixDistrictHintManager::Instance()->ReclaimAll();
    PellixFlipBookManager::Instance()->UnregisterAll();
    PellixSingleFacilityManager::ResetSingleFacilityControllers();
    PellixGoldCoinManager::ClearGoldCoinBuildingControllers();
    PellixSeasonPassManager::Instance()->OnSceneUnload();
    PellixModelMergerManager::Instance()->ClearAll();
}

void PellixGameLevelManager::OnLevelLoaded() { InitLevelManagers(); }

Task<> PellixGameLevelManager::InitLevelManagers() {
    WalkArea::ForceUpdate();
    // Cleared before the districts initialise, so handlers left from the last cinema go while
    // those added during the steps below remain.
    PellixScreeningRoomsManager::Current->onInitOver.Clear();
    // The rest waits for this, as the loop over FacilityControllers below needs the districts'
    // facilities in place.
    co_await PellixDistrictsManager::Current->Init();
    PellixScreeningRoomsManager::Current->Init();
    PellixDayNightManager::Current->Init();
    PellixModelHighlightPreview::Resets();
    PellixSeasonPassManager::Instance()->Init();
    // Stars belong to the season pass, which only now knows whether it is running.
    for (const auto& [id, facility] : PellixDistrictsManager::Current->FacilityControllers) facility->InitSpawnStars();
    PellixTaskManager::Current->Init();
    PellixExCustomerManager::Current->Init();
    // Has to come before Save, which stores the credit, and before isLevelLoaded turns true, after
    // which OnUpdate overwrites the leave time it reads.
    CalculateLevelLeaveTime();

    Messenger<>::Broadcast("OnMovieInfoFresh");
    PellixGameTimeManager::Pause = false;
    SetUpCamera();
    Resources::ReleaseUnused();
    PellixRecordManager::Instance()->Save();
    isLevelLoaded = true;
}

void PellixGameLevelManager::CalculateLevelLeaveTime() {
    auto& cinema = CinemaRecord();
    // Leaving at 10:00 and returning at 12:00 credits two hours here and passes 7200 seconds to
    // the gold coin buildings below.
    const TimeSpan away = DateTime::UtcNow() - cinema.levelUnloadTime.ToUtc();
    cinema.AddOffLineTime(away);
    // The save that follows holds the credit, so a restart straight after it must not find the same absence again.
    cinema.levelUnloadTime = DateTime::UtcNow();
    PellixGoldCoinManager::SetLeaveTime(static_cast<float>(away.TotalSeconds()));
}

void PellixGameLevelManager::RegisterGMHelper() {
    // Draws the whole table on each call and runs a row's action when its button reports a press.
    for (const DebugRow& row : kDebugRows)
        if (DebugGui::Button(row.label)) row.act();
}

}  // namespace Pellix
