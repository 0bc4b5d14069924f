/*
 * Lays a grid of square tiles over the floors, keeps a Detour mesh of what the cuts leave of them,
 * and finds paths on it. The floors stay fixed for the object's life. The constructor only marks
 * the tiles; SetCuts builds them, so it must run once before FindPath can find anything. Later
 * calls rebuild just the tiles near a changed cut. After that the polygons of the largest
 * connected part are flagged anew, and the filter in FindPath accepts no others.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/navigation/nav_tile.h"

namespace Engine {
namespace {

constexpr int kMaxTilePolygons = 1024;
constexpr int kMaxSearchNodes = 8192;
constexpr int kMaxCorridor = 512;
constexpr int kMaxCorners = 128;
constexpr float kFirstReach = 0.25f, kLastReach = 4096;

// A polygon's flags: paths use only the mainland.
constexpr unsigned short kUnvisited = 0, kIsland = 1, kMainland = 2;

struct Spot {
    dtPolyRef polygon = 0;
    float position[3]{};
};

struct Island {
    std::vector<dtPolyRef> polygons;
    float area = 0;
};

// Looks ever further: the nearest polygon in a box is the nearest of all only if it lies within the box's reach.
Spot NearestSpot(const dtNavMeshQuery& query, const dtQueryFilter& filter, Vec3 point) {
    const float centre[]{point.x, 0, point.z};
    Spot spot;
    for (float reach = kFirstReach; reach <= kLastReach; reach *= 4) {
        const float halfSize[]{reach, 1, reach};
        query.findNearestPoly(centre, halfSize, &filter, &spot.polygon, spot.position);
        // A box reaches further at its corners than at its sides. With a reach of 1, a spot 1.3
        // away in a corner is not trusted, as one 1.1 away may lie just beyond a side; the box of
        // reach 4 settles it. If no box settles it, the last one's result stands, with polygon 0
        // for nothing found.
        if (spot.polygon && dtVdist2D(centre, spot.position) <= reach) break;
    }
    return spot;
}

float Area(const dtMeshTile& tile, const dtPoly& polygon) {
    auto corner = [&](int i) { return tile.verts + 3 * polygon.verts[i]; };
    float area = 0;
    // Adds up a fan of triangles around corner 0: a quad gives 0-1-2 and 0-2-3. dtTriArea2D
    // returns twice the signed area, hence the absolute value and the half.
    for (int i = 2; i < polygon.vertCount; ++i) area += std::abs(dtTriArea2D(corner(0), corner(i - 1), corner(i))) / 2;
    return area;
}

// Floods outwards over the links, with the growing list as its queue. A polygon is flagged before
// it is listed, so none is listed twice. The flags must have been reset beforehand.
Island Explore(dtNavMesh& mesh, dtPolyRef start) {
    Island island{{start}};
    mesh.setPolyFlags(start, kIsland);
    // Goes by index because push_back may move the list's storage.
    for (size_t next = 0; next < island.polygons.size(); ++next) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(island.polygons[next], &tile, &polygon);
        island.area += Area(*tile, *polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            const dtPolyRef neighbour = tile->links[link].ref;
            unsigned short flags = kUnvisited;
            mesh.getPolyFlags(neighbour, &flags);
            if (flags == kUnvisited) {
                mesh.setPolyFlags(neighbour, kIsland);
                island.polygons.push_back(neighbour);
            }
        }
    }
    return island;
}

template <class Visit>
void ForEachPolygon(const dtNavMesh& mesh, Visit visit) {
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // A slot without a header holds no tile. The base reference stands for the tile's polygon
        // 0, so its low bits are free for the index.
        for (int p = 0; tile->header && p < tile->header->polyCount; ++p)
            visit(mesh.getPolyRefBase(tile) | dtPolyRef(p), tile->polys[p]);
    }
}

}  // namespace

void NavMesh::Free::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::Free::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMesh::NavMesh(std::vector<Footprint> allFloors)
    : floors(std::move(allFloors)), mesh(dtAllocNavMesh()), query(dtAllocNavMeshQuery()) {
    if (!floors.empty()) extent = floors.front();
    for (const Footprint& floor : floors) extent = extent.Joined(floor);
    // Rounds down and adds one, so that the far edge is covered too: floors 20 wide need 20 / 9.6
    // = 2.08, which gives 3 columns.
    columns = int((extent.maxX - extent.minX) / kNavTileSize) + 1;
    rows = int((extent.maxZ - extent.minZ) / kNavTileSize) + 1;
    // Every tile starts marked, so the first SetCuts builds them all even if it brings no cuts.
    marked.assign(size_t(columns) * size_t(rows), true);

    const dtNavMeshParams params{
        {extent.minX, 0, extent.minZ}, kNavTileSize, kNavTileSize, columns * rows, kMaxTilePolygons};
    // With 32-bit references Detour needs 10 bits for its salt and 10 for 1024 polygons, which
    // leaves 12 for at most 4096 tiles; init fails beyond that.
    if (dtStatusFailed(mesh->init(&params)) || dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes)))
        throw std::runtime_error("The walk area is too large");
}

NavMesh::~NavMesh() = default;

// Both lists must be sorted for the differences, and `cuts` is stored that way. From {A, B} to {B,
// C}, C is added and A removed; a cut that moved is in both. The tiles around either are rebuilt,
// but only added cuts are returned, since a removed one cannot block a path.
std::vector<Footprint> NavMesh::SetCuts(std::vector<Footprint> newCuts) {
    std::ranges::sort(newCuts, std::less{});
    std::vector<Footprint> added, removed;
    std::ranges::set_difference(newCuts, cuts, std::back_inserter(added), std::less{});
    std::ranges::set_difference(cuts, newCuts, std::back_inserter(removed), std::less{});
    cuts = std::move(newCuts);
    // A cut blocks cells up to the clearance away, and a tile also reads one cell of its
    // neighbours, so a cut 0.25 outside a tile can still change it.
    for (const auto* changes : {&added, &removed})
        for (const Footprint& cut : *changes) MarkTiles(cut.Grown(kClearance + kNavCellSize));
    BuildMarkedTiles();
    return added;
}

void NavMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    corners.clear();
    dtQueryFilter filter;
    filter.setIncludeFlags(kMainland);
    const Spot start = NearestSpot(*query, filter, from), end = NearestSpot(*query, filter, to);
    if (!start.polygon || !end.polygon) return;

    std::array<dtPolyRef, kMaxCorridor> corridor;
    int length = 0;
    // A path that exceeds the nodes, the corridor or the corners is not dropped: it ends early, at
    // the part that was reached.
    query->findPath(start.polygon, end.polygon, start.position, end.position, &filter, corridor.data(), &length,
                    kMaxCorridor);
    std::array<float, 3 * kMaxCorners> points;
    int count = 0;
    query->findStraightPath(start.position, end.position, corridor.data(), length, points.data(), nullptr, nullptr,
                            &count, kMaxCorners);
    // The first corner is the start spot itself, which is how a walker that stands off the mesh
    // learns where to enter it.
    for (int i = 0; i < count; ++i) corners.push_back({points[3 * i], 0, points[3 * i + 2]});
}

Footprint NavMesh::TileArea(int tile) const {
    const int column = tile % columns, row = tile / columns;
    const float x = extent.minX + float(column) * kNavTileSize;
    const float z = extent.minZ + float(row) * kNavTileSize;
    return {x, z, x + kNavTileSize, z + kNavTileSize};
}

void NavMesh::MarkTiles(const Footprint& area) {
    for (int tile = 0; tile < columns * rows; ++tile)
        if (TileArea(tile).Overlaps(area)) marked[tile] = true;
}

void NavMesh::BuildMarkedTiles() {
    if (std::ranges::count(marked, true) == 0) return;
    for (int tile = 0; tile < columns * rows; ++tile)
        if (marked[tile]) BuildTile(tile);
    marked.assign(marked.size(), false);
    KeepLargestIsland();
}

void NavMesh::BuildTile(int tile) {
    const int column = tile % columns, row = tile / columns;
    // Detour refuses a tile where one already lies, so the old one goes first.
    mesh->removeTile(mesh->getTileRefAt(column, row, 0), nullptr, nullptr);
    const NavTileData data = BuildNavTile(column, row, TileArea(tile), floors, cuts);
    // The mesh owns the bytes only once addTile succeeds; until then they must be freed here.
    if (data.bytes && dtStatusFailed(mesh->addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data.bytes);
        throw std::runtime_error("A tile does not fit into the walk area");
    }
}

void NavMesh::KeepLargestIsland() {
    // Starts over for the whole mesh, since one rebuilt tile can split or join parts far away from
    // it.
    ForEachPolygon(*mesh, [&](dtPolyRef ref, const dtPoly&) { mesh->setPolyFlags(ref, kUnvisited); });
    Island largest;
    ForEachPolygon(*mesh, [&](dtPolyRef ref, const dtPoly& polygon) {
        // Explore sets these flags through the mesh, so the polygons of a part already measured
        // are skipped.
        if (polygon.flags != kUnvisited) return;
        if (Island island = Explore(*mesh, ref); island.area > largest.area) largest = std::move(island);
    });
    for (dtPolyRef ref : largest.polygons) mesh->setPolyFlags(ref, kMainland);
}

}  // namespace Engine
