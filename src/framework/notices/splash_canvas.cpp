/*
 * Brings the game up while a splash picture shows. One task loads the settings; another starts the
 * managers and the music and begins loading the main scene. The per-frame update holds that scene
 * back until the picture's time is used up, the settings are in and the scene waits for
 * activation. An exception in either task is passed to the device as a failure.
 */
#include "framework/notices/splash_canvas.h"

#include "data/settings/audio_config.h"
#include "data/settings/game_config.h"
#include "data/settings/ui_config.h"
#include "engine/core/device.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/quenby_manager.h"
#include "framework/core/scenes_manager.h"
#include "framework/utilities/extensions.h"

namespace PellixQuenby {
namespace {

constexpr int kFrameToHideLogo = 2;
constexpr float kSecondsLeftToCheckTracking = 0.5f;

template <class Settings>
Task<> PreLoad() {
    co_await Settings::AsyncPreLoadInstance();
    if (!Settings::Instance()) throw ContentError("the settings " + TypeName(typeid(Settings)) + " are missing");
}

}  // namespace

REGISTER_COMPONENT(SplashCanvas);

Task<> SplashCanvas::StartUp() {
    // Not awaited: the settings load alongside the start-up, and only `isPreLoadOver` tells that
    // they are in.
    PreLoadInstance();
    co_await NextFrame();  // so that the picture is on screen before the slow part
    try {
        QuenbyManager::PreInit();
        QuenbyManager::PostInit();
        AudioManager::PlayMusic(BGMLoading);
        ScenesManager::LoadMainScene(BuildConfig::Instance()->SceneName, false, LoadMode::Single);
    } catch (const std::exception& error) {
        Device::Current().Fail(error.what());
    }
}

Task<> SplashCanvas::PreLoadInstance() {
    try {
        co_await PreLoad<UIConfig>();
        co_await PreLoad<GameConfig>();
        co_await PreLoad<AudioConfig>();
        isPreLoadOver = true;
    } catch (const std::exception& error) {
        Device::Current().Fail(error.what());
    }
}

void SplashCanvas::OnUpdate() {
    if (++frameCount == kFrameToHideLogo) AndroidUtils::HideLogo();
    duration -= Time::UnscaledDelta();
    // With the default 0.7 seconds this comes after about 0.2; the flag keeps later frames from
    // asking again.
    if (duration < kSecondsLeftToCheckTracking && !std::exchange(isATTChecked, true)) QuenbyManager::CheckATTStatus();
    if (duration <= 0 && isPreLoadOver && ScenesManager::SceneLoadStatus == SceneLoadStatus::WaitForActivation)
        ScenesManager::SceneLoadStatus = SceneLoadStatus::Activating;
}

}  // namespace PellixQuenby
