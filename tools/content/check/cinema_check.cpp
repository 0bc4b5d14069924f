// A cinema that lacks one of these things gives no error in play: its customers just stop coming, or never leave.

#include <set>

#include "content/check/check.h"
#include "data/config/table_manager.h"
#include "data/settings/facility_model_config.h"
#include "engine/navigation/spline.h"
#include "engine/navigation/walk_area.h"
#include "engine/picking/collider.h"
#include "engine/text/format.h"
#include "presentation/lighting/day_night_manager.h"
#include "progression/tasks/task_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/construction.h"
#include "simulation/facilities/kinds/entrance_controller.h"
#include "simulation/game/game_level_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "simulation/vehicles/ex_customer_manager.h"

namespace Content {
namespace {

using namespace Pellix;
using RouteType = PellixCustomerRouteType;
using PointKind = PellixInteractionPointType;

constexpr int kSeatsPerRoom = 20;

// Returns only if the rule holds, so the lines after a call may rely on it, as where a null row or
// an end iterator has been ruled out. An object without a source node has no place to point to, so
// its own name goes into the error. The message is built before the call even when the rule holds,
// so its arguments must be valid in that case too.
void Require(bool holds, const GameObject& where, const std::string& otherwise) {
    if (holds) return;
    if (where.Source()) where.Source()->Fail(otherwise);
    throw ContentError(where.Name() + ": " + otherwise);
}

template <class T>
std::vector<Ref<T>> All(const GameObject& root) {
    // Nothing in the tree has been activated, so a search that left out inactive objects could
    // miss what the cinema does have.
    return root.GetComponentsInChildren<T>(Inactive::Include);
}

template <class... Managers>
void RequireOneOfEach(const GameObject& scene) {
    (Require(All<Managers>(scene).size() == 1, scene, "a cinema needs exactly one " + TypeName(typeid(Managers))), ...);
}

// Walks the districts in the order of the scene and collects their ids on the way, so that a
// facility can depend only on its own district or one placed before it. With 1, 2 and 3 in that
// order, a facility of 2 may name 1 or 2, but 3 fails. Only the first entry of LevelInfo is looked
// at.
void CheckDistricts(const LevelData& cinema, const GameObject& scene) {
    std::set<int> placed;
    std::set<std::string> names;
    for (const auto& district : All<PellixDistrictController>(All<PellixDistrictsManager>(scene).front()->Object())) {
        const GameObject& object = district->Object();
        const DistrictData* row = TableManager::TbDistricts().GetOrDefault(district->districtId);
        Require(row && row->LevelId == cinema.Id, object, "this cinema's table has no such district");
        Require(placed.insert(row->Id).second && names.insert(object.Name()).second, object, "its id or name is taken");
        Require(!All<BoxCollider>(object).empty(), object, "a district needs a collider, to be tapped");
        for (const int id : row->FacilityIds)
            Require(placed.contains(TableManager::GetFacilityDataById(id).LevelInfo.front().PreDistrictId), object,
                    Format("facility {0} depends on a district that comes later", id));
    }
    // Each id in the set is unique and belongs to this cinema, so equal counts are enough to show
    // that none is absent.
    Require(placed.size() == cinema.DistrictList().size(), scene, "not every district of the table is placed");
}

// Gathers the types of all routes under the manager, then asks for each value of the enumeration
// except None. A value added to the enumeration thus becomes a demand on every cinema.
void CheckRoutes(const GameObject& scene) {
    std::set<RouteType> types;
    for (const auto& route :
         All<PellixCustomerRouteController>(All<PellixCustomerRouteManager>(scene).front()->Object())) {
        Require(!All<PellixInteractionPoint>(route->Object()).empty(), route->Object(), "a route needs a waypoint");
        types.insert(route->pellixCustomerRouteType);
    }
    for (const Enumerator& each : Enumerators<RouteType>())
        if (const auto type = static_cast<RouteType>(each.value); type != RouteType::None)
            Require(types.contains(type), scene, Format("a cinema needs a route of type {0}", type));
}

// A line can send its customers on through three lists, and a type in any of them counts as
// reached.
bool IsLineTarget(const LevelData& cinema, FacilityType type) {
    return std::ranges::any_of(cinema.LineList(), [type](const LineData* line) {
        return std::ranges::count(line->NextType, type) + std::ranges::count(line->SecondType, type) +
                   std::ranges::count(line->ThirdType, type) >
               0;
    });
}

void CheckEntrance(const FacilityData& row, const PellixEntranceController& entrance, int points) {
    const GameObject& object = entrance.Object();
    Require(points > 0 && entrance.PointType == PointKind::Area && entrance.IsTimeOutLeave, object,
            "an entrance needs Area points and IsTimeOutLeave");
    if (entrance.isParking) {
        const int places = Count(entrance.parkingPaths);
        Require(places <= points, object, "each parking path needs a point");
        // Levels start at 0, so a MaxLevel of 3 needs four entries. Places count from 0 too, so
        // with four of them the largest entry may be 3. The size is tested first because max must
        // not be given an empty range.
        Require(Count(entrance.parkingUnlocks) > row.MaxLevel() && std::ranges::max(entrance.parkingUnlocks) < places,
                object, "parkingUnlocks needs an entry for each level, none beyond the last place");
    } else if (entrance.pellixVehicleType == PellixVehicleType::Bus ||
               entrance.pellixVehicleType == PellixVehicleType::Car) {
        Require(static_cast<bool>(entrance.arrivalPath), object, "its vehicles need an arrivalPath");
    }
}

void CheckFacility(const LevelData& cinema, const FacilityData& row, const PellixFacilityController& facility) {
    const GameObject& object = facility.Object();
    const int points = Count(All<PellixInteractionPoint>(object));
    const auto* entrance = dynamic_cast<const PellixEntranceController*>(&facility);
    const bool hasLine = cinema.GetLineDataByType(row.Type) != nullptr;

    // The last level's entry decides, so a facility that only gets traffic at its top level has to
    // be an entrance as well.
    if (row.LevelInfo.back().Traffic > 0) {
        Require(entrance && hasLine, object, "a facility with traffic must be an entrance, with a line onward");
        CheckEntrance(row, *entrance, points);
    }
    if (IsLineTarget(cinema, row.Type)) {
        Require(points > 0, object, "a line leads here, so it needs points");
        Require(hasLine || facility.IsTimeOutLeave, object,
                "without a line or IsTimeOutLeave, its customers stay for ever");
    }
    Require(!facility.IsTimeOutLeave || facility.pellixCustomerRouteType != RouteType::None, object,
            "IsTimeOutLeave needs a route type");
    Require(std::ranges::count(PellixFacilityController::GetAnimName(), facility.InteractionAnim) > 0, object,
            "InteractionAnim names no clip that a customer may play at a facility");
    if (row.Type == FacilityType::LobbyMainBody)
        Require(facility.PointType == PointKind::Area && facility.CanEnterScreeningRoom && !facility.IsFixedRestrain,
                object, "the hall must be an open Area with CanEnterScreeningRoom");
    if (row.Type == FacilityType::ScreeningRoomMainBody || row.Type == FacilityType::ScreeningRoomSeats) {
        const PointKind kind = row.Type == FacilityType::ScreeningRoomSeats ? PointKind::Fixed : PointKind::Queue;
        Require(facility.PointType == kind && points >= kSeatsPerRoom, object,
                Format("it needs {0} {1} points", kSeatsPerRoom, kind));
        // With no timeout allowed here, the rule on lines above leaves one way out: a room that a
        // line leads to needs a line onward.
        Require(!facility.CanEnterScreeningRoom && !facility.IsTimeOutLeave, object,
                "an audience must stay until the end");
    }
}

// The first facility in a district's list is its main body and needs a model at each level. Others
// may leave a level's path empty, but a path that is given must lead to a template. Both ends
// count: a MaxLevel of 2 checks levels 0, 1 and 2.
void CheckModels(const FacilityData& row, const GameObject& facility) {
    const FacilityModelInfo& design = FacilityModelConfig::Instance()->GetInfoById(row.Id);
    const bool isMainBody = row.DistrictData()->FacilityIds.front() == row.Id;
    for (int level = 0; level <= row.MaxLevel(); ++level) {
        const std::string path = design.GetPrefabPath(level);
        if (isMainBody || !path.empty())
            Require(static_cast<bool>(Template(path)), facility,
                    Format("facility {0} has no model at level {1}", row.Id, level));
    }
}

void CheckFacilities(const LevelData& cinema, GameObject& scene) {
    PellixGameLevelManager::CurrentLevelTableData = &cinema;
    for (const FacilityData* row : cinema.FacilityList()) {
        if (!row->DistrictData() || row->ControllerPrefab.empty()) continue;
        // The facility becomes a child of the scene and goes when the tree is destroyed. A search
        // of the scene made after this would find its parts too, so this step has to follow the
        // checks of the scene itself.
        const Ref<GameObject> object = PellixDistrictController::FacilityTemplate(*row).InstantiateInactive(&scene);
        if (const auto facility = object->GetComponent<PellixFacilityController>())
            CheckFacility(cinema, *row, *facility);
        CheckModels(*row, *object);
    }
}

// A kind without its body would fail each time that it is drawn to arrive.
const Check travellers([](const Folders&) {
    TableManager::Init();
    const auto require = [](std::string_view table, int id, const std::string& address) {
        if (!Template(address)) throw ContentError(Format("{0} row {1}: no template \"{2}\"", table, id, address));
    };
    for (const CarData& car : TableManager::TbCars().DataList()) require("TbCars", car.Id, car.PrefabPath);
    for (const BusData& bus : TableManager::TbBuses().DataList()) require("TbBuses", bus.Id, bus.PrefabPath);
    for (const PassengerData& kind : TableManager::TbPassengers().DataList())
        require("TbPassengers", kind.Id, kind.PrefabNoSuffix());
});

const TreeCheck cinemas([](const std::string& address, GameObject& scene) {
    // Templates pass through here as well as scenes; a tree without a districts manager is taken
    // for something other than a cinema.
    if (All<PellixDistrictsManager>(scene).empty()) return;
    // Runs again for each cinema, so Init must bear repeated calls.
    TableManager::Init();
    const auto& all = TableManager::TbLevels().DataList();
    const auto cinema = std::ranges::find(all, address, &LevelData::SceneName);
    Require(cinema != all.end(), scene, "no cinema of the table has this scene");

    // Comes before the district and route checks, which take front() of two of these lists and
    // need them not to be empty.
    RequireOneOfEach<PellixDistrictsManager, PellixScreeningRoomsManager, PellixCustomerRouteManager,
                     PellixExCustomerManager, PellixDayNightManager, PellixTaskManager>(scene);
    Require(!All<WalkFloor>(scene).empty(), scene, "a cinema needs a walk area");
    Require(!All<PellixBuildEffectController>(scene).empty(), scene, "a cinema needs a build effect");
    CheckDistricts(*cinema, scene);
    CheckRoutes(scene);
    CheckFacilities(*cinema, scene);
});

}  // namespace
}  // namespace Content
