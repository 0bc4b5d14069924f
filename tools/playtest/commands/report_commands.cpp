// Reports on the world and the pages that no node of `ui` shows.

#include <nlohmann/json.hpp>

#include "data/config/table_manager.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "playtest/world.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/vehicles/vehicles_manager.h"

namespace Playtest {
namespace {

using namespace Pellix;
using Json = nlohmann::ordered_json;

Json ToJson(Vec3 point) { return {Rounded(point.x), Rounded(point.y), Rounded(point.z)}; }

// A pooled copy's name less what the pool adds.
std::string ModelOf(const GameObject& vehicle) {
    const std::string& name = vehicle.Name();
    return name.substr(0, name.find("(Clone)"));
}

// A bus's model is named in the buses' table, a car's in the cars'.
bool IsBus(std::string_view model) {
    return std::ranges::any_of(TableManager::TbBuses().DataList(),
                               [&](const BusData& bus) { return bus.PrefabPath == model; });
}

// Where the city camera looks, on the ground, and how much of it shows.
const Command camera("camera", [](Session& session, Arguments&) {
    RequireReady("camera");
    const PellixOrthoCamera& rig = PellixCameraController::Instance()->OrthoCamera();
    session.Report(Json{{"center", ToJson(rig.Center())}, {"size", Rounded(rig.Size())}}.dump());
});

const Command vehicles("vehicles", [](Session& session, Arguments&) {
    RequireReady("vehicles");
    Json report{{"vehicles", Json::array()}};
    for (const Ref<PellixVehicleController>& vehicle : PellixVehiclesManager::Instance()->Vehicles()) {
        const std::string model = ModelOf(vehicle->Object());
        report["vehicles"].push_back({{"kind", IsBus(model) ? "bus" : "car"},
                                      {"model", model},
                                      {"at", ToJson(vehicle->Object().Position())},
                                      {"state", vehicle->StateName()},
                                      {"passengers", vehicle->PassengersLeft()}});
    }
    session.Report(report.dump());
});

// Each open pop-up's sorting order, bottom to top, and the dimming backgrounds that are out of their pool.
const Command popups("popups", [](Session& session, Arguments&) {
    Json report{{"popups", Json::array()}, {"backgrounds", 0}, {"background_orders", Json::array()}};
    for (const auto& page : PellixUIManager::OpenPages())
        if (page->IsPopUp)
            report["popups"].push_back({{"page", page->Name()}, {"order", page->GetCanvas()->SortingOrder()}});
    if (const Ref<Canvas>& root = PellixUIManager::RootCanvas)
        for (const auto& child : root->Object().ChildSpan())
            if (child->Name().starts_with("PopUpBg") && child->IsActiveSelf())
                report["background_orders"].push_back(child->GetComponent<Canvas>()->SortingOrder());
    report["backgrounds"] = report["background_orders"].size();
    session.Report(report.dump());
});

}  // namespace
}  // namespace Playtest
