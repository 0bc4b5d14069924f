/*
 * Runs a timer that brings customers in, on foot or by vehicle, and picks each vehicle one arrival
 * ahead. The pick sets SpawnCount, which in turn stretches the wait before that vehicle comes, so
 * RefreshVehicleData has to run before SpawnInterval is read. For entrances with parking, Init
 * also pairs interaction points with paths, and Arrive claims one pair per car.
 */
#include "simulation/facilities/kinds/entrance_controller.h"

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

REGISTER_COMPONENT(PellixEntranceController);

namespace {

// The giant screen's picture lies just in front of a frame whose depth differs from level to level.
constexpr int kGiantScreenId = 1002003;
constexpr float kAdDepthByLevel[] = {0.145f, 0.226f, 0.145f, 0.226f, 0.226f, 0.445f};

void PlaceAd(GameObject& ad, int level) {
    Vec3 position = ad.LocalPosition();
    // A level beyond the table falls back to the first depth: level 5 reads 0.445, level 6 reads
    // 0.145.
    position.z = kAdDepthByLevel[level < Count(kAdDepthByLevel) ? level : 0];
    ad.SetLocalPosition(position);
    ad.SetActive(true);
}

}  // namespace

void PellixEntranceController::Init(Ref<PellixDistrictController> district, int facilityId, int level) {
    PellixFacilityController::Init(district, facilityId, level);
    RefreshVehicleData();
    // Starting the tick at the full interval makes the first counted update pass it, so the first
    // arrival does not wait.
    spawnTimeInterval = spawnTimeTick = SpawnInterval();
    if (!PellixNoviceManager::IsStartNoviceNotComplete()) CanSpawn = true;
    for (int place = 0; place < Count(parkingPaths); ++place)
        _parkingPosInfos.push_back({Points.at(place), parkingPaths[place]});
}

void PellixEntranceController::OnModelUpdate(GameObject& model) {
    PellixFacilityController::OnModelUpdate(model);
    // A new entrance brings its first customers at once.
    if (Level == 1) spawnTimeInterval = spawnTimeTick = SpawnInterval();
    if (FacilityId != kGiantScreenId || Level == 0) return;
    if (const Ref<GameObject> ad = Object().Find("ads")) PlaceAd(*ad, Level);
}

void PellixEntranceController::ManualUpdate() {
    if (!CanSpawn) return;
    PellixFacilityController::ManualUpdate();
    if (Level == 0) return;

    spawnTimeTick += Time::Delta();
    // Once a second has passed, the interval is read again on each update, so a change in traffic
    // takes effect during a long wait. A zero interval means no arrivals, and resetting the tick
    // stops waiting time from piling up meanwhile.
    if (spawnTimeTick > 1) {
        spawnTimeInterval = SpawnInterval();
        if (spawnTimeInterval == 0) spawnTimeTick = 0;
    }
    if (spawnTimeInterval <= 0 || spawnTimeTick <= spawnTimeInterval) return;
    spawnTimeTick = 0;
    Arrive();
    // Must follow Arrive, which still needs the old vehicle id, and precede SpawnInterval, which
    // needs the new passenger count.
    RefreshVehicleData();
    spawnTimeInterval = SpawnInterval();
}

float PellixEntranceController::SpawnInterval() const {
    // The table value is per passenger: at 2 seconds each, a bus of 10 comes every 20 seconds, the
    // same flow as single walkers.
    return TbFacilityData->GetDataValue(FacilityDataType::SpawnInterval, Level) * static_cast<float>(SpawnCount);
}

void PellixEntranceController::RefreshVehicleData() {
    const auto expect = [this](const auto& vehicle) {
        spawnVehicleId = vehicle.Id;
        SpawnCount = vehicle.PassengerCount;
    };
    if (pellixVehicleType == PellixVehicleType::Car)
        expect(TableExtensions::GetWeightedRandomCar(TableManager::TbCars()));
    if (pellixVehicleType == PellixVehicleType::Bus)
        expect(TableExtensions::GetWeightedRandomBus(TableManager::TbBuses()));
}

void PellixEntranceController::Arrive() {
    PellixVehiclesManager& vehicles = *PellixVehiclesManager::Instance();
    if (pellixVehicleType == PellixVehicleType::Bus) {
        vehicles.SpawnBus(spawnVehicleId, {arrivalPath, this});
    } else if (pellixVehicleType == PellixVehicleType::Car && isParking) {
        ParkingPosInfo& place = GetRandomEmptyParkingPos();
        // Claimed before the car spawns, so the next car cannot draw the same place. Place 0 is
        // marked too, but the search never looks at it, so it can be handed out repeatedly.
        place.IsEmpty = false;
        vehicles.SpawnCar(spawnVehicleId,
                          {.path = place.Path, .entrance = this, .dropPoint = place.Point, .isParking = true});
    } else if (pellixVehicleType == PellixVehicleType::Car) {
        vehicles.SpawnCar(spawnVehicleId, {arrivalPath, this});
    } else if (const Ref<PellixInteractionPoint> point = GetPoint()) {
        PellixCustomersManager::Instance()->Spawn({point->Position(), point->Forward(), FacilityId});
    }
}

PellixEntranceController::ParkingPosInfo& PellixEntranceController::GetRandomEmptyParkingPos() {
    std::vector<int> empty;
    // With an unlock value of 3, places 1 to 3 are candidates; if all are taken, the result is
    // place 0.
    for (int place = 1; place <= parkingUnlocks.at(Level); ++place)
        if (_parkingPosInfos.at(place).IsEmpty) empty.push_back(place);
    return _parkingPosInfos.at(empty.empty() ? 0 : empty[Random::Range(0, Count(empty))]);
}

}  // namespace Pellix
