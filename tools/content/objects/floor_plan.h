#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Content {

using Engine::Rect;
using Engine::Vec2;

// The rooms, corridors and doors of one cinema, from which its walls follow. x is the world's x, and y its z.
class FloorPlan {
public:
    enum class Side { North, West, South, East };

    struct Wall {
        Side side;
        Rect area;
    };

    void AddSpace(const Rect& area) { spaces.push_back(area); }
    // A door opens every wall that runs through its middle, so one serves the spaces on both sides.
    void AddDoor(Vec2 middle, float width) { doors.push_back({middle, width}); }

    // Walls stand just inside a space. A room has them all round; a corridor only where it meets no other space.
    std::vector<Wall> RoomWalls(const Rect& room) const { return Walls(room, false); }
    std::vector<Wall> CorridorWalls(const Rect& corridor) const { return Walls(corridor, true); }

private:
    struct Door {
        Vec2 middle;
        float width;
    };

    std::vector<Wall> Walls(const Rect& space, bool opensToNeighbours) const;

    std::vector<Rect> spaces;
    std::vector<Door> doors;
};

}  // namespace Content
