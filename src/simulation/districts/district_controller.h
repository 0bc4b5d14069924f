#pragma once

#include <limits>

#include "engine/core/ordered_map.h"
#include "engine/picking/world_selectable.h"
#include "engine/scene/template.h"
#include "framework/namespaces.h"
#include "simulation/districts/district_hint.h"

namespace Cfg::IdleGame {
struct DistrictData;
struct FacilityData;
}  // namespace Cfg::IdleGame

namespace PellixQuenby {
struct DistrictRecordData;
}

namespace Pellix {

class PellixFacilityController;

// One room or zone of a cinema: its facilities, its construction timer, and the page that a tap on it opens.
class PellixDistrictController : public WorldSelectable {
public:
    // What a facility is made from, if its row names a template.
    static Template FacilityTemplate(const FacilityData& data);

    void Init();
    void ManualUpdate();

    int DistrictId() const { return districtId; }
    bool IsBuilding() const;
    bool IsOperating() const;
    bool IsScreeningRoom() const;
    bool CanBuild(bool ignoreCurrency) const;
    // True when no part can go any higher until the main body does.
    bool isAllFacilityMaxLevel() const;

    // Starts the main body's construction. Paying, the builder limit and storing the level are up to the caller.
    void Building(int newLevel);
    // True when the district is no longer under construction afterwards.
    bool BuildingSpeedUp(int seconds);
    void CheckBuildComplete(bool forceCheck);
    // Sets a facility's level at once, and saves.
    void UpdateFacility(int facilityId, int newLevel);
    // Raises the facilities that come free with a district level; true if there were any.
    bool CheckFacilitiesCanUpdate();

    void HideAllFacilities();
    void DisplayAllFacilities();
    void PellixDistrictControllerUpdateLocationCount();
    void PellixDistrictControllerShowHighLight(bool show);

    void OnSelected() override;
    void OnDeselected() override { DeFocusCurrent(); }
    void OpenRefitPage(bool fromJump);
    void FocusTo(int facilityId);
    void DeFocusCurrent();

    int districtId = 0;
    // The share of its places that is filled when the level loads.
    float StartCapacity = 0;
    Vec3 hintPosOffset{0, 3, 0}, hintRotation, hintMoviePosOffset{1.65f, 0, 0};
    FIELDS(districtId, StartCapacity, hintPosOffset, hintRotation, hintMoviePosOffset);

    bool Initted = false;
    const DistrictData* TbDistrictData = nullptr;
    DistrictRecordData* Record = nullptr;
    Ref<PellixFacilityController> MainBodyController;
    OrderedMap<int, Ref<PellixFacilityController>> FacilityControllers;

    // As of the last count.
    int TotalPassengerCount = 0, TotalLocation = 0, QueuePassengerCount = 0, TotalQueueLocation = 0;

private:
    void InitFacility(int facilityId);
    void CompleteBuilding();
    void SetPartsActive(bool active);
    void SpawnPassengerWhenStartup();
    void WaitForScreeningRoomsManagerInitOver();
    int FillWithCustomers();

    DistrictHint hint;
    float checkBuildInterval = 0.2f;
    double lastCountTime = std::numeric_limits<double>::lowest();
    int focusedFacilityId = 0;
};

}  // namespace Pellix
