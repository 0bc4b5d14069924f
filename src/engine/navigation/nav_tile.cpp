/*
 * Builds one tile by painting floors and then cuts into a grid of cells, letting Recast trace the
 * painted cells into outlines and polygons, and packing these for Detour. A tile with nothing to
 * walk on comes back without bytes, while a step that fails throws.
 */
#include "engine/navigation/nav_tile.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/navigation/nav_mesh.h"

namespace Engine {
namespace {

// A rim of the neighbours' cells tells Recast which edges lead into the next tile.
constexpr int kRim = 1;
constexpr int kSide = kNavTileCells + 2 * kRim;
constexpr int kHeadroom = 3;
// No region is dropped for being small, and none is too large to merge, as a tile has 98 * 98 =
// 9604 cells.
constexpr int kNeverMerge = 0, kAlwaysMerge = kSide * kSide;
// Measured in cells, so an outline strays at most 0.03 units from the painted cells.
constexpr float kExactOutline = 0.3f;

using Cells = std::array<bool, kSide * kSide>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A tile of the walk area could not be built");
}

// Sets every cell whose middle lies within `shape`.
void Paint(Cells& cells, const Footprint& frame, const Footprint& shape, bool walkable) {
    if (!shape.Overlaps(frame)) return;
    // Rounds to the nearest border between cells, and the right end is exclusive. A shape that
    // starts at 0.34 begins with cell 3, whose middle is at 0.35; one that starts at 0.36 begins
    // with cell 4. Clamping keeps shapes that stick out of the frame inside the grid.
    auto cell = [](float offset) { return std::clamp(int(std::lround(offset / kNavCellSize)), 0, kSide); };
    const int left = cell(shape.minX - frame.minX), right = cell(shape.maxX - frame.minX);
    for (int z = cell(shape.minZ - frame.minZ), end = cell(shape.maxZ - frame.minZ); z < end; ++z)
        std::fill(cells.begin() + z * kSide + left, cells.begin() + z * kSide + right, walkable);
}

void Outline(rcContext& context, const Cells& cells, const Footprint& frame, rcContourSet& contours) {
    // The bottom lies one cell below zero, so a span one cell high has its top, the walkable
    // surface, at height 0.
    const float low[]{frame.minX, -kNavCellSize, frame.minZ}, high[]{frame.maxX, 1, frame.maxZ};
    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, kSide, kSide, low, high, kNavCellSize, kNavCellSize));
    for (int i = 0; i < int(cells.size()); ++i)
        if (cells[i]) Require(rcAddSpan(&context, field, i % kSide, i / kSide, 0, 1, RC_WALKABLE_AREA, 0));

    rcCompactHeightfield compact;
    Require(rcBuildCompactHeightfield(&context, kHeadroom, 1, field, compact));
    Require(rcBuildRegionsMonotone(&context, compact, kRim, kNeverMerge, kAlwaysMerge));
    Require(rcBuildContours(&context, compact, kExactOutline, 0, contours, 0));
}

NavTileData Pack(int column, int row, rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = column;
    params.tileY = row;
    // Recast has already taken the rim off these bounds, so neighbouring tiles meet edge to edge.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = params.walkableClimb = 1;
    params.cs = params.ch = kNavCellSize;
    params.buildBvTree = true;

    NavTileData tile;
    // Detour allocates the bytes, so they must be released with dtFree.
    Require(dtCreateNavMeshData(&params, &tile.bytes, &tile.size));
    return tile;
}

}  // namespace

NavTileData BuildNavTile(int column, int row, const Footprint& area, std::span<const Footprint> floors,
                         std::span<const Footprint> cuts) {
    const Footprint frame = area.Grown(kRim * kNavCellSize);
    Cells cells{};
    for (const Footprint& floor : floors) Paint(cells, frame, floor, true);
    // Cuts come after all floors, so a cut wins wherever they overlap.
    for (const Footprint& cut : cuts) Paint(cells, frame, cut.Grown(NavMesh::kClearance), false);
    if (std::ranges::find(cells, true) == cells.end()) return {};

    rcContext context(false);
    rcContourSet contours;
    Outline(context, cells, frame, contours);
    // Cells may be painted in the rim alone, which yields no outline. Such a tile must return
    // here, because Detour refuses to pack one without vertices.
    if (contours.nconts == 0) return {};
    rcPolyMesh polygons;
    Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
    return polygons.npolys > 0 ? Pack(column, row, polygons) : NavTileData{};
}

}  // namespace Engine
