#pragma once

#include "simulation/facilities/facility_controller.h"

namespace Pellix {

NAMED_ENUM(PellixVehicleType, Pedestrian, Bus, Car, GiantScreenAd);

// A facility through which customers arrive at the rate of its traffic: on foot, by bus or by car.
class PellixEntranceController : public PellixFacilityController {
public:
    // One switch for all entrances; off during the first steps of the tutorial.
    static inline bool CanSpawn = false;

    void Init(Ref<PellixDistrictController> district, int facilityId, int level) override;
    void ManualUpdate() override;

    // The passengers of the next arrival.
    int SpawnCount = 1;
    // Seconds between arrivals at its traffic now, bonuses included.
    float SpawnInterval() const;

    PellixVehicleType pellixVehicleType = PellixVehicleType::Pedestrian;
    bool isParking = false;
    OptionalRef<Spline> arrivalPath;
    // Path i ends at point i. Place 0 takes the overflow.
    std::vector<Ref<Spline>> parkingPaths;
    // By level: the highest place that is open.
    std::vector<int> parkingUnlocks;
    FIELDS(pellixVehicleType, isParking, arrivalPath, parkingPaths, parkingUnlocks);

private:
    struct ParkingPosInfo {
        Ref<PellixInteractionPoint> Point;
        Ref<Spline> Path;
        bool IsEmpty = true;
    };

    void OnModelUpdate(GameObject& model) override;
    void RefreshVehicleData();
    void Arrive();
    ParkingPosInfo& GetRandomEmptyParkingPos();

    std::vector<ParkingPosInfo> _parkingPosInfos;
    float spawnTimeTick = 0, spawnTimeInterval = 0;
    int spawnVehicleId = 0;
};

}  // namespace Pellix
