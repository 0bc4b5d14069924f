/*
 * Brings the game up behind a progress bar. OnStart launches Init, which loads the main scene,
 * settles which save record to use, has the game manager set up the level, and then removes the
 * page and begins the tutorial's start phase. Meanwhile OnUpdate moves the bar and changes the
 * tips. The two sides meet in the stages array: progress is written into it as the work goes on,
 * and UpdateBar adds it up by weight. Init in turn waits for the drawn bar to fill, so a stage
 * left short of 1 keeps the page open.
 */
#include "ui/main/loading/game_loading_page.h"

#include "data/save/record_manager.h"
#include "data/settings/audio_config.h"
#include "data/settings/game_config.h"
#include "data/settings/ui_config.h"
#include "engine/animation/tween.h"
#include "engine/assets/resources.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "engine/storage/storage.h"
#include "engine/text/format.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/core/build_config.h"
#include "framework/core/quenby_manager.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "framework/utilities/extensions.h"
#include "simulation/game/game_level_manager.h"
#include "simulation/game/game_manager.h"
#include "store/account/play_fab_manager.h"
#include "tutorial/novice_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixGameLoadingPage);

namespace {

constexpr float kTipSeconds = 2;
constexpr float kNearScale = 1.155f, kFarScale = 1.1f, kDriftSeconds = 1;

// The picture is drawn for 1080 x 1932, and has to grow to cover a screen twice as tall as wide.
float PanelScale(Vec2i screen) {
    // Whole-number division drops the fraction: 1080 x 1920 gives 1 and keeps the scale at 1,
    // while 1080 x 2400 gives 2 and goes on to 2400 / 1932 + 0.02, about 1.26.
    if (screen.y / screen.x < 2) return 1;
    return static_cast<float>(screen.y) / static_cast<float>(screen.x) * 1080 / 1932 + 0.02f;
}

void Drift(Ref<GameObject> layer, float from, float to) {
    layer->SetLocalScale(from);
    Tweens::Scale(layer, to, kDriftSeconds);
}

Task<> PreLoadInstance() {
    co_await UIConfig::AsyncPreLoadInstance();
    co_await GameConfig::AsyncPreLoadInstance();
    co_await AudioConfig::AsyncPreLoadInstance();
}

}  // namespace

void PellixGameLoadingPage::OnCreate() {
    panel->SetLocalScale(PanelScale(Device::Current().screenSize));
    // UpdateBar steps on from the fill it finds, so the bar has to be emptied before the first
    // update.
    imageLoading->SetFillAmount(0);
    ShowRandomTip();
}

void PellixGameLoadingPage::OnStart() {
    QuenbyManager::PreInit();
    Drift(panelBg, kNearScale, kFarScale);
    Drift(panelBgImage, kFarScale, kNearScale);
    StartRoutine(Init());
}

void PellixGameLoadingPage::OnUpdate() {
    UpdateBar();
    _randomTipTimer -= Time::UnscaledDelta();
    if (_randomTipTimer <= 0) ShowRandomTip();
}

Routine PellixGameLoadingPage::Init() {
    // The content was mounted before this scene could be loaded from it.
    stages[AssetPackage].SetProgress(1);
    co_await NextFrame();
    co_await LoadMainScene();
    co_await SettleRecord();

    const Ref<PellixGameManager> game = PellixGameManager::Instance();
    // The game manager is handed pointers into this page's stages, so the page has to outlive the
    // reporting.
    co_await game->Init(&stages[App], &stages[LevelScene]);
    AndroidUtils::HideLogo();
    co_await Until([this] { return stages[LevelScene].Progress >= 1; });
    // With the four other stages full, half of this one puts the target at 0.7 + 0.15 = 0.85.
    stages[Wait].SetProgress(0.5f);
    co_await Until([] { return PellixGameLevelManager::isLevelLoaded; });
    // Single facilities register during this frame, and the offline earnings include them.
    co_await NextFrame();

    game->StartGame();
    stages[Wait].SetProgress(1);
    // The drawn bar trails the stages, and it can't reach 1 until each of them is full. Nothing
    // after the Destroy below touches a member of the page.
    co_await Until([this] { return imageLoading->FillAmount() >= 1; });
    Object().Destroy();
    Resources::ReleaseUnused();
    PellixNoviceManager::Instance()->ExecuteStartPhase();
}

Routine PellixGameLoadingPage::LoadMainScene() {
    versionNumber->SetText(Format("V{0}-{1}", AndroidUtils::GetVersionName(), AndroidUtils::GetVersionCode()));
    versionNumber->SetActive(true);
    textLoadings->SetActive(true);
    textTips->SetActive(!GameConfig::Instance()->IsIosZHCN());
    ShowRandomTip();
    // Not awaited, so the scene load below starts without waiting for the three configs.
    PreLoadInstance();
    // Has to come before the scene changes, since the bar and this routine are needed until the
    // level is ready.
    Object().KeepAcrossScenes();
    QuenbyManager::PostInit();

    const std::shared_ptr<SceneLoad> load = Scenes::Load(BuildConfig::Instance()->SceneName, LoadMode::Single);
    // UpdateBar polls this callback each frame, also after this routine has ended; the shared
    // pointer it holds keeps the load alive for that.
    stages[MainScene].UpdateProgress = [load](ProgressStage& stage) { stage.SetProgress(load->progress); };
    co_await Until([load] { return load->isDone; });
}

Routine PellixGameLoadingPage::SettleRecord() {
    using Page = PellixGameLoadingPage;
    PellixUIManager::Instance()->Init();
    // Said in the game's own window, which shows with or without a desktop to host a message box.
    if (const std::string& fault = Storage::Fault(); !fault.empty()) {
        PellixUIManager::CommonPopSingle(Loc::GetModelText("Save_Txt_FolderFault", fault),
                                         [](bool) { Device::Current().Quit(EXIT_FAILURE); });
        // Never true, so with a storage fault the start-up stops here, and the record manager is
        // not initialised.
        co_await Until([] { return false; });
    }
    PellixRecordManager::Instance()->Init();
    // The notice and the cloud's question share one pop-up, so they have to take turns.
    co_await Until([] { return !PellixRecordManager::Instance()->HasRecoveryNotice(); });
    // The routine goes on once initOver is set. KeepLocalRecord sets it, and user data that
    // arrives after that is ignored.
    PellixPlayFabManager::Instance()->Login({this, &Page::KeepLocalRecord}, {this, &Page::OnGetUserData},
                                            {this, &Page::KeepLocalRecord});
    co_await Until([] { return PellixGameManager::Instance()->initOver; });
}

void PellixGameLoadingPage::OnGetUserData(const std::string& data) {
    if (!PellixGameManager::Instance()->initOver) PellixRecordManager::OnGetUserData(data);
}

void PellixGameLoadingPage::KeepLocalRecord() { PellixGameManager::Instance()->initOver = true; }

void PellixGameLoadingPage::UpdateBar() {
    // Both sums run in one order, so that full stages give exactly 1.
    float total = 0, done = 0;
    for (ProgressStage& stage : stages) {
        if (stage.UpdateProgress) stage.UpdateProgress(stage);
        total += stage.Weight;
        done += stage.Weight * stage.Progress;
    }
    // The fill takes the smaller of the true share and one step up from where it stands. At 0.1
    // with a share of 0.2 and a frame of 0.05 s, it moves by 0.4 * 0.05 to 0.12.
    imageLoading->SetFillAmount(std::min(done / total, imageLoading->FillAmount() + MaxSpeed * Time::Delta()));
}

void PellixGameLoadingPage::ShowRandomTip() {
    // Reset before the early return below, so that a list with no other tip is looked through
    // again after two seconds and not on every frame. A single tip thus stays up.
    _randomTipTimer = kTipSeconds;
    std::vector<std::string> others;
    for (const std::string& term : GameConfig::Instance()->TipsIdts)
        if (Loc::GetText(term) != lastTip) others.push_back(Loc::GetText(term));
    if (others.empty()) return;
    lastTip = others[Random::Effects().Range(0, Count(others))];
    textTips->SetText(lastTip);
}

}  // namespace Pellix
