#pragma once

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Engine {
class Spline;
}

namespace Pellix {

class PellixEntranceController;
class PellixInteractionPoint;

// Where a vehicle drives. Without an entrance it is through traffic, and lets nobody out.
struct VehicleTrip {
    Ref<Spline> path;
    Ref<PellixEntranceController> entrance = nullptr;
    // The entrance's first point, unless given.
    Ref<PellixInteractionPoint> dropPoint = nullptr;
    bool isParking = false;
};

// Follows a path, and knows when it has come to the stop on it.
class PathDriver {
public:
    void Start(GameObject& vehicle, Ref<Spline> road);
    void SetStopNear(Vec3 position);
    void Drive(GameObject& vehicle, float distance);
    bool HasReachedStop() const;
    bool HasReachedEnd() const;

private:
    Ref<Spline> path;
    float dstTravelled = 0, stopDistance = 0;
};

// A car or a bus: drives its path, lets its passengers out one by one, and drives off or stays parked.
class PellixVehicleController : public Component {
public:
    void Init(float speed, const VehicleTrip& trip);
    void ManualUpdate();
    void Reclaim();
    // Parked at that point for good, with everybody out.
    bool IsLeftAt(const Ref<PellixInteractionPoint>& point) const;
    // "moving", "unloading", "parked" or "idle".
    std::string_view StateName() const;
    int PassengersLeft() const { return SpawnCount; }

private:
    enum class VehicleState { Idle, Moving, Spawning };

    void Park();
    void Shake();
    void SetLights(bool on) const;
    Routine SpawnPassenger();

    static inline bool spawnFirstPassenger = true;

    PathDriver driver;
    VehicleState vehicleState = VehicleState::Idle;
    float vehicleSpeed = 0, shakeTime = 0;
    Ref<PellixInteractionPoint> spawnPassengerPoint;
    int facilityId = 0, SpawnCount = 0;
    bool isSpawned = false, _isParkingMode = false;
};

}  // namespace Pellix
