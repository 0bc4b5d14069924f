/*
 * Starts the services in two steps, local ones in PreInit and outside ones in PostInit. Neither
 * step checks for the other, so the caller keeps the order.
 */
#include "framework/core/quenby_manager.h"

#include "data/config/table_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/time_manager.h"
#include "framework/debug/gm_manager.h"
#include "framework/language/language_manager.h"
#include "framework/tween/tween_manager.h"
#include "store/ads/ads_manager.h"
#include "store/analytics/analytics_manager.h"
#include "store/analytics/analytics_util.h"
#include "store/app/app_manager.h"

namespace PellixQuenby {
namespace {

constexpr int kUpdateTweens = 40, kFixedUpdateTweens = 5, kLateUpdateTweens = 0;

}  // namespace

void QuenbyManager::PreInit() {
    TimeManager::Instance()->Init();
    LanguageManager::Init();
    AudioManager::Init();
    TweenManager::Init(kUpdateTweens, kFixedUpdateTweens, kLateUpdateTweens, true);
    Cfg::IdleGame::TableManager::Init();
    GMManager::Init();
}

void QuenbyManager::PostInit() {
    Pellix::AppManager::Init();
    Pellix::AnalyticsManager::Init();
    Pellix::AdsManager::Init();
    Pellix::AnalyticsUtil::Init();
    // Set last, so it stays false after PreInit alone and is true only once each call above has
    // returned.
    IsInitialized = true;
}

}  // namespace PellixQuenby
