/*
 * Keeps one pool per car or bus id and a list of the vehicles on the road, which OnUpdate steps
 * each frame. Spawn adds to the list and Reclaim takes out of it. Init has to fill the pools
 * before the first spawn, as a missing id throws.
 */
#include "simulation/vehicles/vehicles_manager.h"

#include "simulation/game/current.h"
#include "tutorial/novice_manager.h"

namespace Pellix {
namespace {
constexpr int kTutorialCarId = 10020;
}

void PellixVehiclesManager::Init() {
    // try_emplace leaves an existing pool alone, so a repeated id does not replace it.
    for (const CarData& car : TableManager::TbCars().DataList())
        carPools.try_emplace(car.Id, Template(car.PrefabPath), &Object());
    for (const BusData& bus : TableManager::TbBuses().DataList())
        busPools.try_emplace(bus.Id, Template(bus.PrefabPath), &Object());
}

void PellixVehiclesManager::SpawnCar(int carId, const VehicleTrip& trip) {
    const bool isFirst = !FirstCar && PellixNoviceManager::IsStartNoviceNotComplete();
    // Replaced before the lookups, so that pool and speed belong to the same car. Buses keep the
    // id they were given.
    if (isFirst) carId = kTutorialCarId;
    const auto car = Spawn(carPools.at(carId), TableManager::TbCars().GetById(carId).Speed, trip);
    if (isFirst) FirstCar = car;
}

void PellixVehiclesManager::SpawnBus(int busId, const VehicleTrip& trip) {
    const auto bus = Spawn(busPools.at(busId), TableManager::TbBuses().GetById(busId).Speed, trip);
    if (!FirstBus && PellixNoviceManager::IsStartNoviceNotComplete()) FirstBus = bus;
}

Ref<PellixVehicleController> PellixVehiclesManager::Spawn(Pool& pool, float speed, const VehicleTrip& trip) {
    // A pooled object may already carry the controller from an earlier trip, hence get or add.
    const auto vehicle = pool.GetPooledObject()->GetOrAddComponent<PellixVehicleController>();
    vehicleControllers.push_back(vehicle);
    vehicle->Init(speed, trip);
    return vehicle;
}

void PellixVehiclesManager::Reclaim(PellixVehicleController& vehicle) {
    std::erase(vehicleControllers, Ref(&vehicle));
    vehicle.SetActive(false);
}

void PellixVehiclesManager::ReclaimLeftAt(const Ref<PellixInteractionPoint>& point) {
    // Walks a copy because Reclaim erases from vehicleControllers, which would invalidate the
    // loop's iterators.
    for (const auto& vehicle : std::vector(vehicleControllers))
        if (vehicle->IsLeftAt(point)) vehicle->Reclaim();
}

void PellixVehiclesManager::ReclaimAll() {
    for (const auto& vehicle : std::vector(vehicleControllers)) vehicle->Reclaim();
}

void PellixVehiclesManager::OnUpdate() {
    // Over a copy, since a step may take vehicles off the road.
    for (const auto& vehicle : std::vector(vehicleControllers)) vehicle->ManualUpdate();
}

}  // namespace Pellix
