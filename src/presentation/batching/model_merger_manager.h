#pragma once

#include <map>

#include "engine/render/mesh_renderer.h"
#include "framework/core/singleton.h"

namespace Pellix {

// One batch: the meshes of one material, around one centre, at one level of detail.
class MeshMergerState {
public:
    explicit MeshMergerState(GameObject& parent);

    void Take(GameObject& center, int lod, MaterialPtr material);
    void Release();
    // An accepted mesh is no longer drawn by its own renderer.
    bool TryAdd(MeshRenderer& source);
    void Remove(const MeshRenderer& source);
    void CombineIfNeeded();
    void ShowLod(int lod) const { renderer->SetEnabled(lod == targetLod); }

    int TargetLod() const { return targetLod; }

private:
    bool HasMaterialOf(const MeshRenderer& source) const;

    Ref<MeshRenderer> renderer;
    std::vector<Ref<MeshRenderer>> sources;
    int targetLod = 0;
    bool isNeedCombineMeshes = false;
};

// Combines the meshes around each centre into one batch for each material and level of detail, and recombines a batch
// after the frame's updates when its content has changed. A mesh that leaves a batch stays undrawn.
class PellixModelMergerManager : public Singleton<PellixModelMergerManager> {
public:
    void AddModel(GameObject& center, MeshRenderer& mesh);
    void RemoveModel(const GameObject& center, const MeshRenderer& mesh);
    // The same for every mesh under an object.
    void AddModel(GameObject& center, const GameObject& model);
    void RemoveModel(const GameObject& center, const GameObject& model);
    void RemoveModel(const GameObject& center);
    void ClearAll();

    // Recombines now.
    void ManualUpdate();
    void SwitchLod(int lod);

private:
    using Batches = std::vector<MeshMergerState>;

    void OnLateUpdate() override { ManualUpdate(); }
    void AddAtLevel(GameObject& center, MeshRenderer& mesh, int lod);
    MeshMergerState TakeFreeBatch();

    bool DisableModelMerger = false;
    int CurrentLodLevel = 0;
    std::map<const GameObject*, Batches> batchesByCenter;
    Batches freeBatches;

    FIELDS(DisableModelMerger);
};

}  // namespace Pellix
