/*
 * Runs a timer per spawner and, whenever it passes a randomly drawn interval, lets the subclass
 * send out a wanderer or a vehicle. The base class owns the timing and the subclasses only
 * implement Spawn, after which a new interval is drawn.
 */
#include "simulation/customers/street_spawners.h"

#include "data/config/table_extensions.h"
#include "engine/core/random.h"
#include "engine/navigation/spline.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/game/current.h"
#include "simulation/vehicles/vehicles_manager.h"
#include "tutorial/novice_manager.h"

namespace Pellix {

REGISTER_COMPONENT(StreetSpawner);
REGISTER_COMPONENT(PellixFreeCustomerSpawner);
REGISTER_COMPONENT(PellixFreeCarRoadController);

namespace {
// A random value of 0.69 sends a car, and one of 0.7 a bus.
constexpr float kShareOfCars = 0.7f;
}

void StreetSpawner::OnUpdate() {
    // The timer stands still until then, so no spawns pile up during loading or the tutorial.
    if (!PellixGameLevelManager::isLevelLoaded || PellixNoviceManager::IsStartNoviceNotComplete()) return;
    timeElapsed += Time::Delta();
    // timeElapsed starts at 2, which shortens the first wait: a drawn interval of 6 is over after
    // about 4. Later waits start from 0.
    if (timeElapsed <= spawnInterval) return;
    timeElapsed = 0;
    Spawn();
    DrawInterval();
}

void StreetSpawner::DrawInterval() { spawnInterval = Random::Range(spawnIntervalRange.x, spawnIntervalRange.y); }

// No facility or point is given, as a wanderer belongs to none.
void PellixFreeCustomerSpawner::Spawn() {
    PellixCustomersManager::Instance()->Spawn(
        {.position = Position(), .forward = Object().Forward(), .routeType = PellixCustomerRouteType::Wander});
}

void PellixFreeCarRoadController::Spawn() {
    const VehicleTrip trip{Object().GetComponentInChildren<Spline>()};
    PellixVehiclesManager& vehicles = *PellixVehiclesManager::Instance();
    if (Random::Value() < kShareOfCars)
        vehicles.SpawnCar(TableExtensions::GetWeightedRandomCar(TableManager::TbCars()).Id, trip);
    else
        vehicles.SpawnBus(TableExtensions::GetWeightedRandomBus(TableManager::TbBuses()).Id, trip);
}

}  // namespace Pellix
