/*
 * Runs one district of the cinema: it creates the facilities, keeps their levels in step with the
 * save record, times construction, and opens the page that fits a click. Init builds everything
 * from the table and the record, with the main body first, since the other parts look to it.
 * Construction goes from Building through the checks in ManualUpdate or BuildingSpeedUp to
 * CompleteBuilding, while other upgrades take effect at once through UpdateFacility. Either way
 * the record is changed and then saved.
 */
#include "simulation/districts/district_controller.h"

#include <filesystem>

#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/text/format.h"
#include "engine/time/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "presentation/batching/grid_model_merger_manager.h"
#include "presentation/batching/model_merger_manager.h"
#include "presentation/effects/model_highlight_preview.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/facilities/upgrade_rules.h"
#include "simulation/game/current.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "tutorial/novice_manager.h"
#include "ui/management/building/district_build_page.h"
#include "ui/management/building/facility_refit_page.h"
#include "ui/management/building/office_page.h"

namespace Pellix {

REGISTER_COMPONENT(PellixDistrictController);

namespace {

constexpr float kBuildCheckInterval = 1;
constexpr double kFullRecountInterval = 1;

// A facility without a prefab gets a bare object. InitFacility adds the controller where the
// object has none.
Ref<GameObject> CreateFacilityObject(const FacilityData& data, GameObject& district) {
    const std::string name = Format("{0}-{1}", data.Id, data.Type);
    if (data.ControllerPrefab.empty()) return GameObject::Create(name, &district);
    const Ref<GameObject> object = PellixDistrictController::FacilityTemplate(data).Instantiate(&district);
    object->SetName(name);
    return object;
}

// A part with an initial level gets it free, as soon as the district that it depends on is high enough.
bool IsInitLevelDue(const FacilityData& data, int level) {
    // At or above its initial level a part is never due, which also ends the chain of updates
    // between UpdateFacility and CheckFacilitiesCanUpdate.
    if (level >= data.InitLevel) return false;
    const FacilityLevelInfo& info = data.LevelInfo.at(level);
    // The district depended on must already have its main body, whose level is read here. For a
    // part's own district this holds because the main body is created first.
    const auto& required = PellixDistrictsManager::Current->DistrictControllers.at(info.PreDistrictId);
    return required->MainBodyController->Level >= info.PreDistrictLevel;
}

// A record may hold a level that the table does not have. With five entries the valid levels are 0
// to 4, so a saved 7 is logged and becomes 4. The table must have at least one entry.
int ClampSavedLevel(const FacilityData& data, int level) {
    const int valid = std::clamp(level, 0, Count(data.LevelInfo) - 1);
    if (valid != level)
        Log::Error(Format(" DistrictController InitFacility ERROR! facilityId:{0},curLevel:{1}  ", data.Id, level));
    return valid;
}

// Parts that are not built take nobody, and of the main bodies only the lobby's does.
bool TakesStartUpCustomers(const PellixFacilityController& facility) {
    return facility.Level >= 1 && (!facility.IsMainBody || facility.Type() == FacilityType::LobbyMainBody) &&
           (facility.TotalLocation() > 0 || facility.TotalCustomerCount() > 0);
}

}  // namespace

// Only the bare file name of the prefab counts: for level 2, a path such as A/B.prefab gives
// FacilityControllerL2_B.
Template PellixDistrictController::FacilityTemplate(const FacilityData& data) {
    const std::string file = std::filesystem::path(data.ControllerPrefab).stem().string();
    return Template(Format("FacilityControllerL{0}_{1}", data.LevelId, file));
}

void PellixDistrictController::Init() {
    // The placeholders must go before any facility is created. Afterwards this search would find
    // the facilities' own meshes too.
    for (const auto& placeholder : Object().GetComponentsInChildren<MeshRenderer>()) {
        placeholder->SetActive(false);
        placeholder->Object().Destroy();
    }
    TbDistrictData = &TableManager::TbDistricts().GetById(districtId);
    Record = &SaveRecord().GetDistrictRecordDataByID(districtId);
    FacilityControllers.clear();
    for (const int facilityId : TbDistrictData->FacilityIds) InitFacility(facilityId);

    // Needs all facilities with their levels set, since it chooses hosts among them and counts
    // their places.
    SpawnPassengerWhenStartup();
    PellixModelHighlightPreview::HideAll();
    PellixModelMergerManager::Instance()->ManualUpdate();
    Initted = true;
}

// Creates a facility, registers it for the whole cinema and for this district, settles its level
// and only then initializes it. An id must be unique in the whole cinema, hence the exception.
void PellixDistrictController::InitFacility(int facilityId) {
    const FacilityData& data = TableManager::GetFacilityDataById(facilityId);
    const auto facility = CreateFacilityObject(data, Object())->GetOrAddComponent<PellixFacilityController>();
    if (!PellixDistrictsManager::Current->FacilityControllers.Insert(facilityId, facility))
        throw ContentError(Format("two facilities have the id {0}", facilityId));
    FacilityControllers.Insert(facilityId, facility);

    // The first id in the table is the main body by convention, so its position in that list
    // matters.
    const bool isMainBody = facilityId == TbDistrictData->FacilityIds.front();
    if (isMainBody) MainBodyController = facility;
    int level = ClampSavedLevel(data, Record->GetFacilityLevel(facilityId));
    // The main body gets its initial level without conditions, a part only when it is due. Taking
    // the larger value means that a saved level is never lowered: a saved 0 with an initial level
    // of 1 becomes 1, and a saved 3 stays.
    if (isMainBody || IsInitLevelDue(data, level)) level = std::max(level, data.InitLevel);
    // Written back so that the record agrees with the corrected or raised level.
    Record->SetFacilityLevel(facilityId, level);
    facility->Init(this, facilityId, level);
}

// Hidden facilities are not updated, but construction goes on regardless of them.
void PellixDistrictController::ManualUpdate() {
    for (const auto& [id, facility] : FacilityControllers)
        if (facility->IsActiveSelf()) facility->ManualUpdate();
    CheckBuildComplete(false);
    hint.CheckShowUpHint(*this);
}

bool PellixDistrictController::IsBuilding() const {
    return Record->pellixDistrictState == PellixDistrictState::Building;
}

bool PellixDistrictController::IsOperating() const {
    return Record->pellixDistrictState == PellixDistrictState::Operating;
}

bool PellixDistrictController::IsScreeningRoom() const {
    return MainBodyController->Type() == FacilityType::ScreeningRoomMainBody;
}

bool PellixDistrictController::CanBuild(bool ignoreCurrency) const {
    return MainBodyController->IsUpdateConditionEnough(ignoreCurrency);
}

// Judged from the save record and the tables, not from the controllers.
bool PellixDistrictController::isAllFacilityMaxLevel() const {
    return UpgradeRules::InPlay(SaveRecord(), CinemaRow()).IsAllFacilityMaxLevel(*TbDistrictData);
}

// Stores the moment of completion rather than the time left, so construction goes on while the
// game is closed. A level above the maximum is ignored.
void PellixDistrictController::Building(int newLevel) {
    if (newLevel > MainBodyController->MaxLevel()) return;
    const int seconds = MainBodyController->TbFacilityData->LevelInfo.at(newLevel).UpCostTime;
    Record->pellixDistrictState = PellixDistrictState::Building;
    Record->BuildCompleteTime = DateTime::Now().AddSeconds(seconds);
    PellixRecordManager::Instance()->Save();
    MainBodyController->Building(newLevel);
}

// Returns whether nothing is left to build, which is also true if nothing was being built. With 90
// seconds to go, a call with 60 brings the end nearer and returns false; a second one completes
// the building.
bool PellixDistrictController::BuildingSpeedUp(int seconds) {
    if (!IsBuilding()) return true;
    Record->BuildCompleteTime = Record->BuildCompleteTime.AddSeconds(-static_cast<double>(seconds));
    CheckBuildComplete(true);
    return !IsBuilding();
}

// The clock is compared only once per kBuildCheckInterval. Forcing sets the wait to zero, so the
// comparison happens within this very call.
void PellixDistrictController::CheckBuildComplete(bool forceCheck) {
    if (forceCheck) checkBuildInterval = 0;
    if (!IsBuilding()) return;
    checkBuildInterval -= Time::Delta();
    if (checkBuildInterval > 0) return;
    checkBuildInterval = kBuildCheckInterval;
    if (DateTime::Now() >= Record->BuildCompleteTime) CompleteBuilding();
}

// The new level must be in force before the parts are checked, because their initial levels may
// depend on it. Saving comes last, so that the record holds the whole outcome.
void PellixDistrictController::CompleteBuilding() {
    Record->pellixDistrictState = PellixDistrictState::Operating;
    // Building saved only the state and the completion time; the level enters the record here.
    Record->SetFacilityLevel(MainBodyController->FacilityId, MainBodyController->Level);
    MainBodyController->BuildComplete();
    AudioManager::PlaySound(AudioConfig::Instance()->BuildingComplete);
    Record->BuildCompleteTime = {};
    CinemaRecord().ResetAccBuildAd(MainBodyController->FacilityId);
    PellixGridModelMergerManager::Instance()->AddModel(Object());
    CheckFacilitiesCanUpdate();
    PellixRecordManager::Instance()->Save();
}

// An upgrade of the main body can make parts due, which are then raised through this same method.
// The id must belong to this district, and a level above the maximum changes nothing.
void PellixDistrictController::UpdateFacility(int facilityId, int newLevel) {
    PellixFacilityController& facility = *FacilityControllers.at(facilityId);
    if (newLevel > facility.MaxLevel()) return;
    Record->SetFacilityLevel(facilityId, newLevel);
    facility.UpdateLevel(newLevel);
    if (facility.IsMainBody) CheckFacilitiesCanUpdate();
    PellixRecordManager::Instance()->Save();
}

// Raises each part that is due straight to its initial level, whatever lies between, and tells
// whether there was any.
bool PellixDistrictController::CheckFacilitiesCanUpdate() {
    bool raisedAny = false;
    for (const auto& [id, facility] : FacilityControllers) {
        if (!IsInitLevelDue(*facility->TbFacilityData, facility->Level)) continue;
        UpdateFacility(id, facility->TbFacilityData->InitLevel);
        raisedAny = true;
    }
    return raisedAny;
}

// The main body stays visible. While the level is still loading, the merged model is left alone.
void PellixDistrictController::HideAllFacilities() {
    SetPartsActive(false);
    if (PellixGameLevelManager::isLevelLoaded) PellixGridModelMergerManager::Instance()->RemoveModel(Object());
}

void PellixDistrictController::DisplayAllFacilities() {
    SetPartsActive(true);
    if (PellixGameLevelManager::isLevelLoaded) PellixGridModelMergerManager::Instance()->AddModel(Object());
}

// Leaves out the main body, so the district never disappears as a whole.
void PellixDistrictController::SetPartsActive(bool active) {
    for (const auto& [id, facility] : FacilityControllers)
        if (facility != MainBodyController) facility->SetActive(active);
}

// Recounts customers and places over all built facilities. All customers go into
// TotalPassengerCount, but only fixed points into TotalLocation, so queueing customers can push
// the count past the places.
void PellixDistrictController::PellixDistrictControllerUpdateLocationCount() {
    const double now = Time::RealTime();
    // While there are free places, every call counts afresh. Once the district is full, the last
    // result may serve until kFullRecountInterval has passed.
    if (TotalPassengerCount >= TotalLocation && now - lastCountTime < kFullRecountInterval) return;
    lastCountTime = now;
    TotalPassengerCount = TotalLocation = QueuePassengerCount = TotalQueueLocation = 0;
    for (const auto& [id, facility] : FacilityControllers) {
        if (facility->Level < 1) continue;
        using enum PellixInteractionPointType;
        TotalPassengerCount += facility->TotalCustomerCount();
        if (facility->PointType != Fixed) QueuePassengerCount += facility->TotalCustomerCount();
        if (facility->PointType == Fixed) TotalLocation += facility->TotalLocation();
        if (facility->PointType == Queue) TotalQueueLocation += facility->TotalLocation();
    }
}

// A screening room cannot be filled yet, as whether it has a movie is known only after the rooms
// manager has finished its own start. Other districts are filled right away.
void PellixDistrictController::SpawnPassengerWhenStartup() {
    if (PellixNoviceManager::IsStartNoviceNotComplete() || StartCapacity <= 0) return;
    if (IsScreeningRoom())
        PellixScreeningRoomsManager::Current->onInitOver.Add(
            this, &PellixDistrictController::WaitForScreeningRoomsManagerInitOver);
    else
        FillWithCustomers();
}

void PellixDistrictController::WaitForScreeningRoomsManagerInitOver() {
    PellixScreeningRoomsManager& rooms = *PellixScreeningRoomsManager::Current;
    // Rooms are numbered from 1 in the order of the district types: ScreeningRoom2D is room 1, the
    // type after it room 2. The types of screening rooms must therefore stay together in the enum.
    const int room = ToInt(TbDistrictData->Type) - ToInt(DistrictType::ScreeningRoom2D) + 1;
    // A room with no scheduled movie starts empty. Otherwise the rooms manager is told how many
    // customers are already there.
    if (rooms.GetScheduledMovie(room) <= 0) return;
    if (const int spawned = FillWithCustomers(); spawned > 0) rooms.SetInitCustomerCount(room, spawned);
}

// Puts customers on random free points of random hosts and returns how many came.
int PellixDistrictController::FillWithCustomers() {
    std::vector<Ref<PellixFacilityController>> hosts;
    for (const auto& [id, facility] : FacilityControllers)
        if (TakesStartUpCustomers(*facility)) hosts.push_back(facility);
    if (hosts.empty()) return 0;

    PellixDistrictControllerUpdateLocationCount();
    int spawned = 0;
    // Counts tries, not customers: a StartCapacity of 0.5 with 20 fixed and 5 queue places gives
    // 12. A host without a free point uses up a try, so the loop ends even if every host is full,
    // and fewer may come.
    for (int tries = FloorToInt(StartCapacity * static_cast<float>(TotalLocation + TotalQueueLocation)); tries > 0;
         --tries) {
        PellixFacilityController& host = *hosts[Random::Range(0, Count(hosts))];
        const Ref<PellixInteractionPoint> point = host.GetPoint();
        if (!point) continue;
        PellixCustomersManager::Instance()->Spawn({.position = point->Position(),
                                                   .forward = point->Forward(),
                                                   .facilityId = host.FacilityId,
                                                   .isStartUpSpawned = true,
                                                   .point = point});
        ++spawned;
    }
    return spawned;
}

void PellixDistrictController::PellixDistrictControllerShowHighLight(bool show) {
    if (show)
        PellixModelHighlightPreview::Show(Name(), Object(), true);
    else
        PellixModelHighlightPreview::Hide();
}

// Clicks are ignored while input is off or before the main body exists.
void PellixDistrictController::OnSelected() {
    if (PellixUIManager::IsInputOn() && MainBodyController) OpenRefitPage(false);
}

// A district that is not built yet, or is under construction, gets the build page whatever its
// type; only then does the type decide between the office page and the refit page.
void PellixDistrictController::OpenRefitPage(bool fromJump) {
    AudioManager::PlaySound(AudioConfig::Instance()->ClickBuilding);
    const auto& pages = UIConfig::Instance();
    if (MainBodyController->Level == 0 || IsBuilding()) {
        PellixUIManager::Open<PellixDistrictBuildPage>(pages->DistrictBuildPage)->Init(this);
        FocusTo(MainBodyController->FacilityId);
    } else if (TbDistrictData->Type == DistrictType::Office) {
        PellixUIManager::Open<PellixOfficePage>(pages->OfficePage)->Init(this);
        FocusTo(MainBodyController->FacilityId);
    } else {
        // This page focuses the facility that it selects.
        PellixUIManager::Open<PellixFacilityRefitPage>(pages->FacilityRefitPage)->Init(this, fromJump);
    }
}

// Focusing the same facility again does nothing. Otherwise the old one loses focus first, so at
// most one facility of the district has it.
void PellixDistrictController::FocusTo(int facilityId) {
    if (facilityId == focusedFacilityId) return;
    DeFocusCurrent();
    FacilityControllers.at(facilityId)->Focus();
    focusedFacilityId = facilityId;
}

void PellixDistrictController::DeFocusCurrent() {
    // An id of 0 stands for no focus, so facility ids must be positive. The id is cleared before
    // DeFocus runs, and a repeated call finds nothing to do.
    if (focusedFacilityId > 0) FacilityControllers.at(std::exchange(focusedFacilityId, 0))->DeFocus();
}

}  // namespace Pellix
