/*
 * Connects stand-alone facilities in the scene with their upgrade page and adds up the tips they
 * earn. Each facility registers itself with the manager once the cinema has loaded, and lookups
 * and the tip total cover only registered ones. Levels are not cached: they are read from the
 * cinema's record at each call, so an upgrade counts at once.
 */
#include "simulation/buildings/single_facility.h"

#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "ui/management/special_buildings/single_facility_upgrade_page.h"

namespace Pellix {

REGISTER_COMPONENT(PellixSingleFacilityController);

int PellixSingleFacilityController::Level() const { return CinemaRecord().GetSingleFacilityRecordData(id).level; }

void PellixSingleFacilityController::OnEnable() {
    ShowModelPreset(Level() == 0);
    ShowHighLight(false);
}

void PellixSingleFacilityController::OnUpdate() {
    // Loading may end after this component is enabled, so each frame checks again until the one
    // registration is done.
    if (_isInit || !PellixGameLevelManager::isLevelLoaded) return;
    PellixSingleFacilityManager::RegistSingleFacilityController(this);
    _isInit = true;
}

void PellixSingleFacilityController::OnSelected() {
    if (!PellixUIManager::IsInputOn()) return;
    AudioManager::PlaySound(AudioConfig::Instance()->ClickBuilding);
    PellixUIManager::Open<PellixSingleFacilityUpgradePage>(UIConfig::Instance()->SingleFacilityUpgradePage)
        ->SetInfo(id, this);
    // The camera and highlight follow the page, and OnDeselected in the base class takes the
    // highlight away.
    FocusCamera();
    ShowHighLight(true);
}

void PellixSingleFacilityController::OnBuilded(int builtId) {
    if (builtId == id) ShowModelPreset(false);
}

void PellixSingleFacilityManager::RegistSingleFacilityController(Ref<PellixSingleFacilityController> facility) {
    // A facility listed twice would have its tip counted twice in the total.
    if (std::ranges::count(SingleFacilityControllers, facility) == 0) SingleFacilityControllers.push_back(facility);
}

Ref<PellixSingleFacilityController> PellixSingleFacilityManager::GetSingleFacility(int id) const {
    // Callers must be ready for an empty reference, both before loading ends and for an unknown
    // id.
    if (!PellixGameLevelManager::isLevelLoaded) return {};
    for (const auto& facility : SingleFacilityControllers)
        if (facility->id == id) return facility;
    return {};
}

float PellixSingleFacilityManager::GetFacilityTip(int id, int level) const {
    return TableManager::GetFacilityDataById(id).GetDataValue(FacilityDataType::Tip, level);
}

float PellixSingleFacilityManager::GetFacilitiesTipTotal() const {
    float sum = 0;
    // Facilities at level 0 are asked as well, so the table's value for that level is part of the
    // sum.
    for (const auto& facility : SingleFacilityControllers) sum += GetFacilityTip(facility->id, facility->Level());
    return sum;
}

}  // namespace Pellix
