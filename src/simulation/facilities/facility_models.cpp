// How a facility looks at each level, what it cuts from the walk area, and how the camera frames it.

#include "data/settings/facility_model_config.h"
#include "engine/core/log.h"
#include "engine/navigation/walk_area.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/format.h"
#include "framework/core/messenger.h"
#include "presentation/batching/grid_model_merger_manager.h"
#include "presentation/batching/model_merger_manager.h"
#include "presentation/camera/camera_anchor_provider.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/effects/model_highlight_preview.h"
#include "presentation/overlays/world_ui.h"
#include "progression/tasks/task_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/construction.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"

namespace Pellix {
namespace {

// Added once to the full width and depth of a cut measured from a mesh, so 4 by 3 becomes 4.2 by
// 3.2. Custom cuts get no margin.
constexpr float kCutMargin = 0.2f;
// Keeps the preview from fighting with the model behind it.
constexpr float kPreviewLift = 0.1f;

// A hidden district's parts are measured too, so inactive meshes count.
Bounds MeshBounds(const GameObject& object) {
    Bounds bounds;
    for (const auto& renderer : object.GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        bounds.Include(renderer->WorldBounds());
    return bounds;
}

// Inactive children are searched too, since a cut may sit on a part that is switched off. The walk
// area is rebuilt afterwards so that paths see the ground as open.
void RemoveNavMeshCut(GameObject& model) {
    for (const auto& cut : model.GetComponentsInChildren<WalkCut>(Inactive::Include)) cut->DestroyComponent();
    WalkArea::ForceUpdate();
}

void BroadcastLevelChange() {
    for (const char* event :
         {"OnPowerUpdate", "OnRateUpdate", "OnBuildingWorkerNumUpdate", "OnBuildingWorkerMaxNumUpdate"})
        Messenger<>::Broadcast(event);
}

}  // namespace

// Only a main body passes through a construction; for other parts the level stays as it was. Level
// takes the target at once while the model is that of level 0: Building(3) leaves Level at 3 and
// modelLevel at 0, until BuildComplete calls UpdateLevel(3) and the two agree again.
void PellixFacilityController::Building(int newLevel) {
    if (!IsMainBody) return;
    Level = newLevel;
    CreateModel(0);
    PellixWorldUI::Instance()->ShowBuildingCountDown(this);
    if (PellixGameLevelManager::isLevelLoaded) BroadcastLevelChange();
}

// Level is set before CreateModel, which reads it for the workers and the preview. The model may
// still be null afterwards, when the level has no prefab path, so the effect at the end tests for
// it.
void PellixFacilityController::UpdateLevel(int newLevel) {
    Level = newLevel;
    CreateModel(newLevel);
    BroadcastLevelChange();
    PellixTaskManager::Current->CheckShowTaskPopUp(District->TbDistrictData->Type, type);
    if (!IsMainBody || !facilityModelLOD0) return;
    if (const auto effect = PellixDistrictsManager::Current->GetBuildMainByFacilityId(FacilityId))
        effect->Show(facilityModelLOD0->Position());
}

// The argument picks the model, while the Level field decides about the workers. They differ
// during a construction: Building(1) shows model 0, yet Level is 1 and the workers are active.
void PellixFacilityController::CreateModel(int level) {
    SetWorkersActive(Level != 0);
    // The member is emptied first, so that a level without a prefab path leaves it null and not
    // pointing at the retired model.
    if (const Ref<GameObject> old = std::exchange(facilityModelLOD0, nullptr)) {
        PellixGridModelMergerManager::Instance()->RemoveModel(*old);
        old->SetActive(false);
    }
    // OnModelUpdate and TryCombineMeshes branch on this, so it must be set before either runs.
    modelLevel = level;

    const FacilityModelInfo& info = FacilityModelConfig::Instance()->GetInfoById(FacilityId);
    // The facility is placed before its model is taken, because the model sits at its local origin
    // and the cuts are worked out from world positions.
    Object().SetPosition(info.Position);
    Object().SetEulerAngles(info.Rotation);
    Object().SetLocalScale(info.Scale);
    const std::string path = info.GetPrefabPath(level);
    if (path.empty()) return;

    facilityModelLOD0 = TakeModel(path);
    // A virtual call, so a kind of facility can pick up the parts of each new model here. It runs
    // before merging, while the model's own renderers are still on.
    Log::Guarded(Format("{0} {1} {2}", FacilityId, path, level), [this] { OnModelUpdate(*facilityModelLOD0); });
    TryCombineMeshes();
}

// Keeps one pool per prefab path, made at the first request; later calls find the same one. The
// local transform is reset each time because a model may have been moved in earlier use, as the
// focus preview is.
Ref<GameObject> PellixFacilityController::TakeModel(const std::string& path) {
    Pool& pool = modelPools.try_emplace(path, Template(path), &Object()).first->second;
    const Ref<GameObject> model = pool.GetPooledObject();
    model->SetLocalPosition({});
    model->SetLocalRotation({});
    model->SetLocalScale(1);
    // Merging switches a model's own renderers off, and leaves them so.
    for (const auto& renderer : model->GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        renderer->SetEnabled(true);
    return model;
}

// Three cases. A part cuts its footprint from the walk area and shows the build effect. A main
// body at model level 0 is a building site: the district's facilities are hidden and the site
// blocks the way. A built main body shows them again and drops its cut, so that customers can walk
// inside.
void PellixFacilityController::OnModelUpdate(GameObject& model) {
    if (!IsMainBody) {
        for (const auto& renderer : model.GetComponentsInChildren<MeshRenderer>(Inactive::Include))
            renderer->SetActive(true);
        AddNavMeshCut(model);
        ShowBuildEffect(model);
    } else if (modelLevel == 0) {
        District->HideAllFacilities();
        if (const auto site = model.GetComponent<PellixBuildingModelController>()) site->Init(this);
        AddNavMeshCut(model);
    } else {
        District->DisplayAllFacilities();
        RemoveNavMeshCut(model);
    }
    // The preview follows modelLevel, so a change of model during focus has to rebuild it.
    if (isFocusing) RefreshFocusModel();
}

void PellixFacilityController::SetWorkersActive(bool active) const {
    for (const auto& worker : workers) worker->SetActive(active);
}

// Needs a current model, so it is called only after one was taken. Building sites and unbuilt
// parts stay unmerged, as does everything while the main body is at level 0 or the object is
// hidden. Before the district is initialised, models are only added, without forcing an update for
// each.
void PellixFacilityController::TryCombineMeshes() const {
    if (modelLevel == 0 || District->MainBodyController->Level <= 0 || !IsActiveInHierarchy()) return;
    PellixGridModelMergerManager::Instance()->AddModel(*facilityModelLOD0);
    if (District->Initted) PellixModelMergerManager::Instance()->ManualUpdate();
}

void PellixFacilityController::AddNavMeshCut(GameObject& model) const {
    model.SetLayer(Layer::Facilities);
    if (customCut) {
        // A pooled model keeps the cuts that it was given.
        if (model.Query<WalkCut>()) return;
        for (const auto& shape : Object().GetComponentsInChildren<PellixCustomCut>(Inactive::Include)) {
            // Turns the shape's size into world axes; the absolute value drops the signs a turn
            // brings in. A size of (4, 1, 2) turned 90 degrees about y gives a cut of 2 by 4.
            const Vec3 size = glm::abs(Object().Rotation() * shape->Size());
            const Ref<WalkCut> cut = model.AddComponent<WalkCut>();
            cut->size = {size.x, size.z};
            cut->center = shape->Position() - model.Position();
        }
    } else if (const auto firstMesh = model.GetComponentInChildren<MeshRenderer>(Inactive::Include)) {
        // Measures the first mesh's object and what lies below it, not the whole model. A pooled
        // model that already has a cut gets it resized, not a second one.
        const Vec3 size = MeshBounds(firstMesh->Object()).Size();
        model.GetOrAddComponent<WalkCut>()->size = Vec2(size.x, size.z) + kCutMargin;
    }
    WalkArea::ForceUpdate();
}

// The effect is scaled to twice the size: a model measuring 3 by 2 by 3 gives 6 by 4 by 6. A
// custom transform replaces both the place and the measured size.
void PellixFacilityController::ShowBuildEffect(const GameObject& model) const {
    const auto effect = PellixDistrictsManager::Current->GetBuildEffect(ShowBuildEffectIndex);
    if (customBuildEffectTrans)
        effect->Show(customBuildEffectTrans->Position(), 2.0f * customBuildEffectTrans->LocalScale());
    else
        effect->Show(model.Position(), 2.0f * MeshBounds(model).Size());
}

// The flag outlasts this call, so that OnModelUpdate refreshes the preview if the model changes
// before DeFocus.
void PellixFacilityController::Focus() {
    isFocusing = true;
    FocusCamera();
    RefreshFocusModel();
}

void PellixFacilityController::DeFocus() {
    isFocusing = false;
    HideFocusModel();
    FocusCamera();
}

// Hides the earlier preview first, so repeated calls do not pile up models. A main body has no
// preview model; the district's highlight stands in for it.
void PellixFacilityController::RefreshFocusModel() {
    HideFocusModel();
    if (IsMainBody) return District->PellixDistrictControllerShowHighLight(true);

    // What is not built yet previews its first level.
    const std::string path =
        FacilityModelConfig::Instance()->GetInfoById(FacilityId).GetPrefabPath(std::max(modelLevel, 1));
    if (path.empty()) return;
    focusModel = TakeModel(path);
    focusModel->SetPosition(focusModel->Position() - kPreviewLift * Camera::Main()->Object().Forward());
    // Facilities of several districts share a model, but each has its highlight in its own place.
    PellixModelHighlightPreview::Show(Format("{0} {1}", FacilityId, path), *focusModel, true);
    // At level 0 the preview takes the place of the current model; HideFocusModel switches that
    // one on again.
    if (Level == 0 && facilityModelLOD0) facilityModelLOD0->SetActive(false);
}

// Can be called with no preview showing: it then only clears the district's highlight.
void PellixFacilityController::HideFocusModel() {
    District->PellixDistrictControllerShowHighLight(false);
    if (!focusModel) return;
    std::exchange(focusModel, nullptr)->SetActive(false);
    if (Level == 0 && facilityModelLOD0) facilityModelLOD0->SetActive(true);
}

void PellixFacilityController::FocusCamera() {
    PellixCameraController& camera = *PellixCameraController::Instance();
    // The framing is worked out at the first focus and kept, so later focus calls reuse it even if
    // the model has changed since.
    if (!framing) {
        PellixCameraAnchorProvider& anchors = *PellixCameraAnchorProvider::Instance();
        framing = CameraFraming::Of(
            Object(), cameraOffsetSize, cameraOffsetPos,
            IsMainBody ? camera.CameraMainBodyBoarderPercent : camera.CameraNormalBoarderPercent,
            District->IsScreeningRoom() ? anchors.ScreenOffsetPercentRoom() : anchors.ScreenOffsetPercentNormal());
    }
    camera.FocusOnPosition(framing->position, framing->size, 0, Easing::OutQuart);
}

}  // namespace Pellix
