#include "framework/core/quenby_manager.h"

#include "data/config/table_manager.h"
#include "framework/core/time_manager.h"

namespace PellixQuenby {

void QuenbyManager::PreInit() {
    TimeManager::Instance()->Init();
    Cfg::IdleGame::TableManager::Init();
    // TODO(#4): language, audio, tweens (40, 5, 0), debug console.
}

void QuenbyManager::PostInit() {
    // TODO(#6): app, analytics, ads, the analytics vocabulary.
    IsInitialized = true;
}

}  // namespace PellixQuenby
