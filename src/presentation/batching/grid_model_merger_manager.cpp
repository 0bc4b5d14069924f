/*
 * Builds square grids of cell objects on creation and uses them to choose the centre under which
 * the model merger batches a mesh. Adding and removing both work out the cell afresh from the
 * mesh's world bounds and pass it on to PellixModelMergerManager. A model must therefore be
 * removed from where it was added, or the lookup may name another cell.
 */
#include "presentation/batching/grid_model_merger_manager.h"

#include "engine/scene/registry.h"
#include "presentation/batching/model_merger_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixGridModelMergerManager);
REGISTER_COMPONENT(PellixAutoAddToMerger);

void PellixGridModelMergerManager::OnCreate() {
    // The turn and the centre must be set before CreateCells, which places the cells by them.
    rotation = FromEuler(kUp * RotateAngle);
    center = Position() + rotation * Vec3(CenterOffset, 0);
    for (GridModelMergerConfig& grid : GridConfigs) CreateCells(grid);
}

// A total of 400 with cells of 50 gives 8 by 8 cells. In the grid's own axes cell (0, 0) lies at
// (175, 0, -175); x falls as i grows and z rises with j.
void PellixGridModelMergerManager::CreateCells(GridModelMergerConfig& grid) const {
    const float half = TotalSize / 2;
    grid.CellCount = FloorToInt(TotalSize / grid.CellSize);
    for (int i = 0; i < grid.CellCount; ++i) {
        for (int j = 0; j < grid.CellCount; ++j) {
            const auto cell =
                GameObject::Create(fmt::format("SceneModelMerger_{}_{}_{}", grid.CellSize, i, j), &Object());
            cell->SetPosition(center +
                              rotation * Vec3(half - (i + 0.5f) * grid.CellSize, 0, (j + 0.5f) * grid.CellSize - half));
            grid.CellCenterList.push_back(cell);
        }
    }
}

Ref<GameObject> PellixGridModelMergerManager::FindCellCenter(const GridModelMergerConfig& grid,
                                                             const Bounds& bounds) const {
    if (bounds.Size().x > grid.CellSize || bounds.Size().z > grid.CellSize) return {};
    // The vector runs from the mesh to the grid's centre, which matches x falling with i. For a
    // mesh in the middle of cell (0, 0) it is (-175, 0, 175), so i = floor(25 / 50) = 0 and j =
    // floor(25 / 50) = 0.
    const Vec3 toCenter = glm::inverse(rotation) * (center - bounds.Center());
    const int i = FloorToInt((toCenter.x + TotalSize / 2) / grid.CellSize);
    const int j = FloorToInt(std::abs(toCenter.z - TotalSize / 2) / grid.CellSize);
    if (i < 0 || i >= grid.CellCount || j >= grid.CellCount) return {};
    // CreateCells fills the list with j running fastest, hence this index.
    return grid.CellCenterList[i * grid.CellCount + j];
}

Ref<GameObject> PellixGridModelMergerManager::CenterFor(const MeshRenderer& renderer) const {
    // The first grid with a fitting cell wins, so the order of GridConfigs matters. Small meshes
    // that fit none are gathered under the manager's own object.
    for (const GridModelMergerConfig& grid : GridConfigs)
        if (const Ref<GameObject> cell = FindCellCenter(grid, renderer.WorldBounds())) return cell;
    return renderer.mesh && renderer.mesh->VertexCount() <= HugeModelVertexCount ? &Object() : nullptr;
}

void PellixGridModelMergerManager::AddModel(const GameObject& model) const {
    for (const auto& renderer : model.GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        if (const Ref<GameObject> cell = CenterFor(*renderer))
            PellixModelMergerManager::Instance()->AddModel(*cell, *renderer);
}

void PellixGridModelMergerManager::RemoveModel(const GameObject& model) const {
    for (const auto& renderer : model.GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        if (const Ref<GameObject> cell = CenterFor(*renderer))
            PellixModelMergerManager::Instance()->RemoveModel(*cell, *renderer);
}

}  // namespace Pellix
