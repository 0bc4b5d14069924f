/*
 * Keeps batches of meshes per centre, and within a centre per level of detail and material. Adding
 * a mesh switches off its own renderer and marks the batches it joins; the late update then
 * combines the marked ones, so many changes in a frame cost one rebuild per batch. Removing a
 * whole centre returns its batches to a free list, from which later ones are taken before new
 * objects are created.
 */
#include "presentation/batching/model_merger_manager.h"

#include "data/settings/game_config.h"
#include "engine/animation/skeleton_player.h"
#include "engine/scene/registry.h"

namespace Pellix {
namespace {

constexpr std::string_view kNeverMerged = "NoMeshMerger";

// One level for each suffix, plus one.
int LodCount() { return Count(GameConfig::Instance()->MeshLodAssetSuffix) + 1; }

// Merged vertices are baked in place, so meshes moved by a skeleton are left out. The material
// must be listed by name in the game config.
bool MayMerge(const MeshRenderer& mesh) {
    return mesh.mesh && mesh.material && mesh.IsActiveInHierarchy() && !mesh.Object().HasTag(kNeverMerged) &&
           !mesh.GetComponent<SkeletonPlayer>() &&
           std::ranges::count(GameConfig::Instance()->MergeModelMaterials, mesh.material->name) > 0;
}

}  // namespace

REGISTER_COMPONENT(PellixModelMergerManager);

MeshMergerState::MeshMergerState(GameObject& parent)
    : renderer(GameObject::Create("ModelMerger", &parent)->AddComponent<MeshRenderer>()) {
    renderer->mesh = std::make_shared<Mesh>("ModelMerger");
}

// Gives a new or released batch its role. It must come before TryAdd, because HasMaterialOf reads
// the batch's material, which is null until then.
void MeshMergerState::Take(GameObject& center, int lod, MaterialPtr material) {
    GameObject& object = renderer->Object();
    object.SetName(fmt::format("ModelMerger_{}_{}_{}", center.Name(), lod, material->name));
    object.SetPosition(center.Position());
    object.SetRotation(center.Rotation());
    object.SetLocalScale(center.LocalScale());
    object.SetActive(true);
    renderer->material = std::move(material);
    targetLod = lod;
}

void MeshMergerState::Release() {
    renderer->SetActive(false);
    renderer->mesh = std::make_shared<Mesh>("ModelMerger");
    renderer->material.reset();
    sources.clear();
}

// Compares names, not pointers, so separate copies of a material share a batch.
bool MeshMergerState::HasMaterialOf(const MeshRenderer& source) const {
    return source.material && source.material->name == renderer->material->name;
}

bool MeshMergerState::TryAdd(MeshRenderer& source) {
    if (!HasMaterialOf(source)) return false;
    // A mesh already present counts as accepted; otherwise the caller would open a second batch
    // for it.
    if (std::ranges::count(sources, &source, &Ref<MeshRenderer>::Get) > 0) return true;
    sources.emplace_back(&source);
    source.SetEnabled(false);
    isNeedCombineMeshes = true;
    return true;
}

void MeshMergerState::Remove(const MeshRenderer& source) {
    // The flag is only ever raised here, so a removal that finds nothing does not cancel a rebuild
    // that is already due.
    isNeedCombineMeshes |= std::erase_if(sources, [&](const auto& each) { return each.Get() == &source; }) > 0;
}

void MeshMergerState::CombineIfNeeded() {
    if (!std::exchange(isNeedCombineMeshes, false)) return;
    // Sources destroyed since they were added must go before the loop below dereferences them.
    // Their destruction alone does not mark the batch.
    std::erase_if(sources, [](const Ref<MeshRenderer>& source) { return !source; });
    // Brings each source from world space into the batch's own. Without rotation or scale, a
    // source at x = 130 in a batch at x = 100 is appended at x = 30.
    const Mat4 intoBatch = glm::inverse(renderer->Object().WorldMatrix());
    Mesh& combined = *renderer->mesh;
    combined.Clear();
    // Floors come before what stands on them; drawn last, they are not shaded where they are hidden.
    for (auto source = sources.rbegin(); source != sources.rend(); ++source)
        if (HasMaterialOf(**source)) combined.Append(*(*source)->mesh, intoBatch * (*source)->Object().WorldMatrix());
    // A source whose material has changed since it joined is skipped above, yet stays in the list.
    combined.Apply();
}

void PellixModelMergerManager::AddModel(GameObject& center, MeshRenderer& mesh) {
    if (DisableModelMerger || !MayMerge(mesh)) return;
    for (int lod = 0; lod < LodCount(); ++lod) AddAtLevel(center, mesh, lod);
}

// The mesh joins one batch per level, so two materials and three levels around a centre make six
// batches. The first batch with the same level and material takes it.
void PellixModelMergerManager::AddAtLevel(GameObject& center, MeshRenderer& mesh, int lod) {
    Batches& batches = batchesByCenter[&center];
    for (MeshMergerState& batch : batches)
        if (batch.TargetLod() == lod && batch.TryAdd(mesh)) return;
    MeshMergerState& batch = batches.emplace_back(TakeFreeBatch());
    batch.Take(center, lod, mesh.material);
    batch.TryAdd(mesh);
    // A reused renderer may still be on or off from its former level, so its visibility is set
    // afresh.
    batch.ShowLod(CurrentLodLevel);
}

MeshMergerState PellixModelMergerManager::TakeFreeBatch() {
    if (freeBatches.empty()) return MeshMergerState(Object());
    MeshMergerState batch = std::move(freeBatches.back());
    freeBatches.pop_back();
    return batch;
}

void PellixModelMergerManager::RemoveModel(const GameObject& center, const MeshRenderer& mesh) {
    // Uses find, since indexing would create an empty entry for an unknown centre.
    const auto found = batchesByCenter.find(&center);
    if (found == batchesByCenter.end()) return;
    for (MeshMergerState& batch : found->second) batch.Remove(mesh);
}

void PellixModelMergerManager::AddModel(GameObject& center, const GameObject& model) {
    for (const auto& mesh : model.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) AddModel(center, *mesh);
}

void PellixModelMergerManager::RemoveModel(const GameObject& center, const GameObject& model) {
    for (const auto& mesh : model.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) RemoveModel(center, *mesh);
}

// Takes the entry out of the map, so its batches can be moved to the free list and emptied there.
// Their sources stay switched off.
void PellixModelMergerManager::RemoveModel(const GameObject& center) {
    const auto entry = batchesByCenter.extract(&center);
    if (!entry) return;
    for (MeshMergerState& batch : entry.mapped()) freeBatches.emplace_back(std::move(batch)).Release();
}

// Each call takes out the first entry, so the loop ends.
void PellixModelMergerManager::ClearAll() {
    while (!batchesByCenter.empty()) RemoveModel(*batchesByCenter.begin()->first);
}

void PellixModelMergerManager::ManualUpdate() {
    for (auto& [center, batches] : batchesByCenter)
        for (MeshMergerState& batch : batches) batch.CombineIfNeeded();
}

// Only switches renderers and rebuilds nothing. The level is kept for batches made later; one that
// no batch has hides them all.
void PellixModelMergerManager::SwitchLod(int lod) {
    CurrentLodLevel = lod;
    for (const auto& [center, batches] : batchesByCenter)
        for (const MeshMergerState& batch : batches) batch.ShowLod(lod);
}

}  // namespace Pellix
