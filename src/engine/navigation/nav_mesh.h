#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/footprint.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

// Flat floors less rectangular cuts, as a tiled mesh on which paths are found.
// Only the largest connected part counts as walkable, so every path has an end that can be reached.
class NavMesh {
public:
    // How far a path keeps from a cut.
    static constexpr float kClearance = 0.15f;

    explicit NavMesh(std::vector<Footprint> floors);
    ~NavMesh();

    // Rebuilds the tiles that differ and returns the cuts that are new.
    std::vector<Footprint> SetCuts(std::vector<Footprint> newCuts);

    // The corners from the walkable spot nearest to `from` to the one nearest to `to`; none without any floor.
    void FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

private:
    struct Free {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };

    Footprint TileArea(int tile) const;
    void MarkTiles(const Footprint& area);
    void BuildMarkedTiles();
    void BuildTile(int tile);
    void KeepLargestIsland();

    std::vector<Footprint> floors, cuts;
    Footprint extent;
    int columns = 1, rows = 1;
    std::vector<bool> marked;
    std::unique_ptr<dtNavMesh, Free> mesh;
    std::unique_ptr<dtNavMeshQuery, Free> query;
};

}  // namespace Engine
