#pragma once

#include <map>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/pools/pool.h"
#include "simulation/vehicles/vehicle_controller.h"

namespace Pellix {

// Pools the cars and buses, and steps those on the road.
class PellixVehiclesManager : public Singleton<PellixVehiclesManager> {
public:
    void Init();
    void SpawnCar(int carId, const VehicleTrip& trip);
    void SpawnBus(int busId, const VehicleTrip& trip);
    void Reclaim(PellixVehicleController& vehicle);
    // Clears a parking place of the cars that have unloaded there.
    void ReclaimLeftAt(const Ref<PellixInteractionPoint>& point);
    void ReclaimAll();
    int VehicleCount() const { return Count(vehicleControllers); }
    const std::vector<Ref<PellixVehicleController>>& Vehicles() const { return vehicleControllers; }

    // For the start tutorial's camera; cleared after its first passenger is out.
    static inline Ref<PellixVehicleController> FirstBus, FirstCar;

private:
    void OnUpdate() override;
    Ref<PellixVehicleController> Spawn(Pool& pool, float speed, const VehicleTrip& trip);

    std::map<int, Pool> busPools, carPools;
    std::vector<Ref<PellixVehicleController>> vehicleControllers;
};

}  // namespace Pellix
