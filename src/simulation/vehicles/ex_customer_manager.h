#pragma once

#include "simulation/vehicles/vehicle_controller.h"

namespace Engine {
class ParticleSystem;
}

namespace Pellix {

// The cinema's special bus, which waits at its station until an offer is taken and then lets out extra customers.
class PellixExCustomerManager : public Component {
public:
    enum class CarState { Ready, Coming, InStation, Leaving };

    static inline Ref<PellixExCustomerManager> Current;

    void Init();
    // Draws the size of the next batch.
    int RandomExtraCustomerCount();
    int GetExtraCustomerCount() const { return customerCount; }
    // Calls the bus in, or sends it away unless it is unloading.
    void CallCar(bool isComing);
    // Does nothing unless the bus waits at the station.
    void StartSpawnCustomer();
    // Unloads now if it can; otherwise calls the bus in and unloads on its arrival.
    void SpawnCustomerOnArrival();
    CarState GetCarState() const { return carState; }

private:
    void OnCreate() override { Current = this; }
    void OnUpdate() override;
    Routine Unload();

    PathDriver driver;
    CarState carState = CarState::Ready;
    bool isUnloading = false, unloadsOnArrival = false;
    int customerCount = 0;

    Ref<Spline> path;
    Ref<GameObject> vehicle, spawnPoint;
    Ref<ParticleSystem> psSpawn, psReady;
    float vehicleSpeed = 6;
    FIELDS(path, vehicle, spawnPoint, psSpawn, psReady, vehicleSpeed);
};

}  // namespace Pellix
