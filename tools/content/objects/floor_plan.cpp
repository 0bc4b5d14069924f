/*
 * Works out the walls along the four sides of a rectangular space. Each side starts as one full
 * stretch, doors and, if asked for, touching neighbours cut gaps into it, and what remains becomes
 * walls. Doors and spaces have to be in the plan before that.
 */
#include "floor_plan.h"

#include <cmath>

namespace Content {
namespace {

constexpr float kWallThickness = 0.2f;
constexpr float kTolerance = 0.01f;

struct Stretch {
    float from, to;
};

// One side of a space: `along` is the axis that it follows, and `far` tells whether it lies at the other's maximum.
struct Edge {
    FloorPlan::Side side;
    int along;
    bool far;
};

// Axis 0 is x and axis 1 is the plan's y, so North lies at the greatest y and East at the greatest
// x.
constexpr Edge kEdges[] = {{FloorPlan::Side::North, 0, true},
                           {FloorPlan::Side::West, 1, false},
                           {FloorPlan::Side::South, 0, false},
                           {FloorPlan::Side::East, 1, true}};

bool Same(float a, float b) { return std::abs(a - b) < kTolerance; }

// A gap of 4 to 6 turns 0 to 10 into 0 to 4 and 6 to 10. A gap beyond the stretch leaves it whole,
// as the second piece gets a negative length and is dropped.
void Open(std::vector<Stretch>& stretches, Stretch gap) {
    std::vector<Stretch> rest;
    for (const auto [from, to] : stretches)
        for (const Stretch piece : {Stretch{from, std::min(to, gap.from)}, Stretch{std::max(from, gap.to), to}})
            if (piece.to - piece.from > kTolerance) rest.push_back(piece);
    stretches = std::move(rest);
}

}  // namespace

std::vector<FloorPlan::Wall> FloorPlan::Walls(const Rect& space, bool opensToNeighbours) const {
    std::vector<Wall> walls;
    for (const auto [side, along, far] : kEdges) {
        const int across = 1 - along;
        const float line = far ? space.max[across] : space.min[across];

        std::vector<Stretch> stretches{{space.min[along], space.max[along]}};
        for (const auto& [middle, width] : doors)
            if (Same(middle[across], line)) Open(stretches, {middle[along] - width / 2, middle[along] + width / 2});
        // A neighbour touches when its opposite side lies on this line, within the tolerance.
        for (const Rect& other : spaces)
            if (opensToNeighbours && Same(far ? other.min[across] : other.max[across], line))
                Open(stretches, {other.min[along], other.max[along]});

        for (const auto [from, to] : stretches) {
            Rect area;
            area.min[along] = from;
            area.max[along] = to;
            // Walls lie inside the space: on a far side at 10 they fill 9.8 to 10.
            area.min[across] = far ? line - kWallThickness : line;
            area.max[across] = area.min[across] + kWallThickness;
            walls.push_back({side, area});
        }
    }
    return walls;
}

}  // namespace Content
