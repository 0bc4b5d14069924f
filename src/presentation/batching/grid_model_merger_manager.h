#pragma once

#include "framework/core/singleton.h"

namespace Engine {
class MeshRenderer;
}

namespace Pellix {

// One grid of equal cells.
struct GridModelMergerConfig {
    float CellSize = 50;
    int CellCount = 0;
    std::vector<Ref<GameObject>> CellCenterList;

    FIELDS(CellSize);
};

// Lays a turned grid over the city and hands each mesh to the model merger under the cell that holds it, so that a
// change recombines that cell alone.
class PellixGridModelMergerManager : public Singleton<PellixGridModelMergerManager> {
public:
    void AddModel(const GameObject& model) const;
    void RemoveModel(const GameObject& model) const;

private:
    void OnCreate() override;
    void CreateCells(GridModelMergerConfig& grid) const;
    Ref<GameObject> FindCellCenter(const GridModelMergerConfig& grid, const Bounds& bounds) const;
    // None for a large mesh that fits no cell, which keeps its own renderer.
    Ref<GameObject> CenterFor(const MeshRenderer& renderer) const;

    float TotalSize = 400;
    Vec2 CenterOffset;
    float RotateAngle = -40;
    std::vector<GridModelMergerConfig> GridConfigs;
    int HugeModelVertexCount = 300;

    Quat rotation;
    Vec3 center;

    FIELDS(TotalSize, CenterOffset, RotateAngle, GridConfigs, HugeModelVertexCount);
};

// Merges a level's scenery as it is created.
class PellixAutoAddToMerger : public Component {
    void OnCreate() override { PellixGridModelMergerManager::Instance()->AddModel(Object()); }
};

}  // namespace Pellix
