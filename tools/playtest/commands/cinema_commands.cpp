// For looking at the cinemas: any place, at any level.

#include "playtest/command.h"
#include "playtest/world.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/game_level_manager.h"

namespace Playtest {
namespace {

using namespace Pellix;

// look X Z SIZE
const Command look("look", [](Session& session, Arguments& arguments) {
    const float x = arguments.Number(), z = arguments.Number(), size = arguments.Number();
    RequireCinema();
    PellixCameraController::Instance()->DirectSet({x, 0, z}, size);
    session.Frame();
});

// Raises every facility to at least this share, 0 to 1, of its levels; at 0, everything is at its first.
const Command raise("raise", [](Session& session, Arguments& arguments) {
    constexpr int kLongerThanAnyConstruction = 100'000'000;
    const float share = Clamp01(arguments.Number());
    RequireCinema();
    for (const auto& [id, facility] : PellixDistrictsManager::Current->FacilityControllers) {
        const int level = 1 + RoundToInt(share * static_cast<float>(facility->MaxLevel() - 1));
        if (facility->Level >= level) continue;
        if (facility->IsMainBody) {
            facility->District->Building(level);
            facility->District->BuildingSpeedUp(kLongerThanAnyConstruction);
        } else {
            facility->District->UpdateFacility(id, level);
        }
    }
    session.Frame();
});

// Goes to a cinema, whether it is unlocked or not.
const Command cinema("cinema", [](Session& session, Arguments& arguments) {
    PellixGameLevelManager::Instance()->SwitchToLevel(TruncToInt(arguments.Number()));
    if (!session.RunUntil([] { return PellixGameLevelManager::isLevelLoaded; }, 10))
        throw Failure("the cinema does not load");
});

}  // namespace
}  // namespace Playtest
