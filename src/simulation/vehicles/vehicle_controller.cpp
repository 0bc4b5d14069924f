/*
 * Moves a vehicle along a path by distance travelled, and lets its passengers out through a timed
 * routine. ManualUpdate drives only in the Moving state: a parking vehicle goes to the end of its
 * path and unloads there, another unloads at its stop, drives on and is handed back to the
 * manager. Vehicles are pooled, so Init has to reset what the previous trip left behind.
 */
#include "simulation/vehicles/vehicle_controller.h"

#include "engine/navigation/spline.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "presentation/lighting/day_night_manager.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/facilities/kinds/entrance_controller.h"
#include "simulation/vehicles/vehicles_manager.h"
#include "tutorial/novice_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixVehicleController);

namespace {

// For a stop at distance 30, the stop counts as reached beyond 29.5; for a path of length 100, the
// end counts from 99.
constexpr float kStopMargin = 0.5f, kEndMargin = 1;
constexpr float kPassengerInterval = 0.8f;
constexpr float kShakeSeconds = 0.2f, kShakeSquash = 0.93f;

}  // namespace

// The zero-length Drive puts the vehicle at the start of the road at once. stopDistance keeps its
// old value until SetStopNear, which needs the new path and so comes after.
void PathDriver::Start(GameObject& vehicle, Ref<Spline> road) {
    path = road;
    dstTravelled = 0;
    Drive(vehicle, 0);
}

void PathDriver::SetStopNear(Vec3 position) { stopDistance = path->ClosestDistance(position); }

void PathDriver::Drive(GameObject& vehicle, float distance) {
    dstTravelled += distance;
    const Spline::Pose pose = path->PoseAt(dstTravelled);
    vehicle.SetPosition(pose.point);
    vehicle.SetForward(pose.direction);
}

// Measured along the path, so that a long frame cannot jump the stop.
bool PathDriver::HasReachedStop() const { return dstTravelled > stopDistance - kStopMargin; }

bool PathDriver::HasReachedEnd() const { return dstTravelled >= path->Length() - kEndMargin; }

void PellixVehicleController::Init(float speed, const VehicleTrip& trip) {
    // Undoes the squash that Shake may have left when the vehicle last stopped.
    Object().SetLocalScale(1);
    driver.Start(Object(), trip.path);
    vehicleSpeed = speed;
    vehicleState = VehicleState::Moving;
    _isParkingMode = trip.isParking;
    SetLights(true);

    // Without an entrance the vehicle counts as already unloaded, so ManualUpdate does not look
    // for a stop.
    isSpawned = !trip.entrance;
    spawnPassengerPoint = nullptr;
    if (!trip.entrance) return;
    facilityId = trip.entrance->FacilityId;
    SpawnCount = trip.entrance->SpawnCount;
    // Without a drop point the entrance must have at least one point, or at(0) throws.
    spawnPassengerPoint = trip.dropPoint ? trip.dropPoint : trip.entrance->Points.at(0);
    driver.SetStopNear(spawnPassengerPoint->Object().Position());
}

void PellixVehicleController::ManualUpdate() {
    if (vehicleState != VehicleState::Moving) return;
    driver.Drive(Object(), vehicleSpeed * Time::Delta());
    Shake();
    if (_isParkingMode) {
        if (driver.HasReachedEnd()) Park();
    } else if (!isSpawned && driver.HasReachedStop()) {
        StartRoutine(SpawnPassenger());
    } else if (driver.HasReachedEnd()) {
        Reclaim();
    }
}

void PellixVehicleController::Park() {
    vehicleState = VehicleState::Idle;
    SetLights(false);
    if (isSpawned) return;
    // Cars that find the car park full all come to one place, where they would pile up without end.
    PellixVehiclesManager::Instance()->ReclaimLeftAt(spawnPassengerPoint);
    // The clearing above passes this car over, because its isSpawned is still false.
    StartRoutine(SpawnPassenger());
}

bool PellixVehicleController::IsLeftAt(const Ref<PellixInteractionPoint>& point) const {
    return _isParkingMode && isSpawned && spawnPassengerPoint == point;
}

std::string_view PellixVehicleController::StateName() const {
    switch (vehicleState) {
        case VehicleState::Moving: return "moving";
        case VehicleState::Spawning: return "unloading";
        case VehicleState::Idle: return _isParkingMode ? "parked" : "idle";
    }
    return "idle";
}

void PellixVehicleController::Reclaim() {
    // The manager steps over a copy of its list, so a reclaimed vehicle may still be stepped in
    // that pass; Idle makes ManualUpdate return.
    vehicleState = VehicleState::Idle;
    PellixVehiclesManager::Instance()->Reclaim(*this);
}

void PellixVehicleController::Shake() {
    // The time runs from 0 to 0.4 seconds and wraps. The height is 1 at 0, 0.965 at 0.1, 0.93 at
    // 0.2, and back to 1 at 0.4.
    shakeTime = Wrap(shakeTime + Time::UnscaledDelta(), 2 * kShakeSeconds);
    Object().SetLocalScale({1, Lerp(kShakeSquash, 1.0f, std::abs(shakeTime / kShakeSeconds - 1)), 1});
}

void PellixVehicleController::SetLights(bool on) const {
    for (const auto& light : Object().GetComponentsInChildren<PellixDayNightSwitchItem>(Inactive::Include))
        on ? light->ActiveAll() : light->DeActiveAll();
}

// With 3 passengers and no tutorial pause, they come out at about 0, 0.8 and 1.6 seconds, and the
// vehicle is done at 3.2.
Routine PellixVehicleController::SpawnPassenger() {
    vehicleState = VehicleState::Spawning;
    while (SpawnCount > 0) {
        const bool isTutorialOpening = spawnFirstPassenger && PellixNoviceManager::IsStartNoviceNotComplete();
        PellixCustomersManager::Instance()->Spawn(
            {spawnPassengerPoint->Position(), spawnPassengerPoint->Forward(), facilityId});
        --SpawnCount;
        co_await Seconds(kPassengerInterval);
        if (!isTutorialOpening) continue;
        // Time for the tutorial's camera to pass from the vehicle to its first passenger.
        co_await Seconds(kPassengerInterval);
        // Static, so the longer pause happens for one vehicle only, whichever lets out the first
        // passenger during the tutorial.
        spawnFirstPassenger = false;
        PellixVehiclesManager::FirstBus = PellixVehiclesManager::FirstCar = nullptr;
    }
    co_await Seconds(kPassengerInterval);
    // With this set, a vehicle that moves on no longer reacts to its stop and heads for the end of
    // the path.
    isSpawned = true;
    vehicleState = _isParkingMode ? VehicleState::Idle : VehicleState::Moving;
}

}  // namespace Pellix
