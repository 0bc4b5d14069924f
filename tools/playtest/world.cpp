/*
 * Guards commands against running too early: the checks throw Failure at once and never wait.
 */
#include "playtest/world.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "playtest/session.h"
#include "simulation/game/game_level_manager.h"

namespace Playtest {

bool IsCinemaReady() {
    // While LoadingUI can still be found over a loaded level, RequireCinema passes but
    // RequireReady throws.
    return Pellix::PellixGameLevelManager::isLevelLoaded && !Engine::Scenes::FindObject("LoadingUI");
}

void RequireReady(std::string_view command) {
    if (!IsCinemaReady()) throw Failure(fmt::format("{} needs a cinema: run `ready` first", command));
}

void RequireCinema() {
    if (!Pellix::PellixGameLevelManager::isLevelLoaded) throw Failure("no cinema is loaded yet: run `ready` first");
}

}  // namespace Playtest
