#pragma once

#include <span>

#include "engine/navigation/footprint.h"

namespace Engine {

constexpr float kNavCellSize = 0.1f;
constexpr int kNavTileCells = 96;
constexpr float kNavTileSize = kNavCellSize * kNavTileCells;

// One tile of a `NavMesh` as Detour stores it; whoever adds it to a mesh takes the bytes over.
struct NavTileData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

// Turns what the cuts leave of the floors within `area` into polygons. An empty tile has no bytes.
NavTileData BuildNavTile(int column, int row, const Footprint& area, std::span<const Footprint> floors,
                         std::span<const Footprint> cuts);

}  // namespace Engine
