/*
 * Brings a bus along its path to a stop, lets out a batch of customers and sends it off again.
 * OnUpdate moves the bus and notices its arrival, while the Unload routine spawns passengers over
 * time. RandomExtraCustomerCount should be called before unloading, since Unload uses the last
 * size drawn.
 */
#include "simulation/vehicles/ex_customer_manager.h"

#include "engine/core/random.h"
#include "engine/navigation/spline.h"
#include "engine/render/particle_system.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/game/current.h"

namespace Pellix {

REGISTER_COMPONENT(PellixExCustomerManager);

namespace {

constexpr int kSmallestBatch = 11;
constexpr float kPassengerInterval = 0.85f;
constexpr float kCameraSize = 29;

void Extinguish(ParticleSystem& effect) {
    effect.Stop();
    effect.Clear();
}

}  // namespace

void PellixExCustomerManager::Init() {
    vehicle->SetActive(false);
    carState = CarState::Ready;
    Extinguish(*psSpawn);
    Extinguish(*psReady);
}

int PellixExCustomerManager::RandomExtraCustomerCount() {
    const float share = Random::Range(Rules().ADExCustomerRange.x, Rules().ADExCustomerRange.y);
    // The batch has a floor: traffic of 200 at a share of 0.1 gives 20, but 60 gives 6 and is
    // raised to 11.
    customerCount = std::max(TruncToInt(CinemaTotal(FacilityDataType::Traffic) * share), kSmallestBatch);
    return customerCount;
}

void PellixExCustomerManager::CallCar(bool isComing) {
    // A leaving bus counts as away, so it can be called back and starts its path afresh.
    const bool isAway = carState == CarState::Ready || carState == CarState::Leaving;
    if (isComing && isAway) {
        driver.Start(*vehicle, path);
        // Needs the path that Start has just set.
        driver.SetStopNear(spawnPoint->Position());
        vehicle->SetActive(true);
        carState = CarState::Coming;
    } else if (!isComing && !isAway && !isUnloading && !unloadsOnArrival) {
        carState = CarState::Leaving;
        Extinguish(*psReady);
    }
}

void PellixExCustomerManager::StartSpawnCustomer() {
    if (carState != CarState::InStation || isUnloading) return;
    // If this stayed set, CallCar(false) at the end of Unload would refuse to send the bus away.
    unloadsOnArrival = false;
    PellixCameraController::Instance()->FocusOnPosition(spawnPoint->Position(), kCameraSize, 0, Easing::Unset);
    StartRoutine(Unload());
}

void PellixExCustomerManager::SpawnCustomerOnArrival() {
    unloadsOnArrival = true;
    CallCar(true);
    // Takes effect at once when the bus is in the station; otherwise the flag makes OnUpdate try
    // again each frame.
    StartSpawnCustomer();
}

void PellixExCustomerManager::OnUpdate() {
    if (!PellixGameLevelManager::isLevelLoaded) return;
    if (carState == CarState::Coming || carState == CarState::Leaving)
        driver.Drive(*vehicle, vehicleSpeed * Time::Delta());
    if (carState == CarState::Coming && driver.HasReachedStop()) {
        carState = CarState::InStation;
        psReady->Play();
    }
    if (unloadsOnArrival) StartSpawnCustomer();
}

Routine PellixExCustomerManager::Unload() {
    isUnloading = true;
    const int plaza = CinemaRow().GetMainBodyByType(DistrictType::Plaza);
    for (int passenger = 0; passenger < customerCount && PellixGameLevelManager::isLevelLoaded; ++passenger) {
        PellixCustomersManager::Instance()->Spawn({spawnPoint->Position(), spawnPoint->Forward(), plaza});
        psSpawn->Play();
        co_await Seconds(kPassengerInterval);
    }
    // Must be cleared first, because CallCar(false) does nothing while it is set.
    isUnloading = false;
    CallCar(false);
}

}  // namespace Pellix
