/*
 * Times a path query across a furnished floor, and the replacing of a mesh's cuts by a set that
 * differs in one footprint.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/nav_mesh.h"

namespace Engine {
namespace {

const Footprint kSite{0, 0, 50, 60};

// Five rows of five rooms, each with a door to the corridor before it and six pieces of furniture.
std::vector<Footprint> FurnishedCinema() {
    std::vector<Footprint> cuts;
    // z takes 3, 15, 27, 39 and 51, so the last row, 9 deep, ends exactly at maxZ.
    for (float z = 3; z < kSite.maxZ; z += 12) {
        for (const float x : {0, 9, 18, 31, 40}) {
            // Left, right, far and near wall. The near one stops at x + 6, which leaves the door
            // open up to x + 8.8.
            cuts.insert(cuts.end(), {{x, z, x + 0.2f, z + 9},
                                     {x + 8.8f, z, x + 9, z + 9},
                                     {x, z + 8.8f, x + 9, z + 9},
                                     {x, z, x + 6, z + 0.2f}});
            for (int i = 0; i < 6; ++i)
                cuts.push_back(
                    Footprint::Around({x + 2 + float(i % 3) * 2.5f, 0, z + 3 + float(i / 3) * 3}, {1, 1.5f}));
        }
    }
    return cuts;
}

void PathAcrossACinema(benchmark::State& state) {
    NavMesh mesh({kSite});
    mesh.SetCuts(FurnishedCinema());
    std::vector<Vec3> corners;
    for (auto _ : state) mesh.FindPath({29, 0, 1}, {3, 0, 58}, corners);
}
BENCHMARK(PathAcrossACinema)->Unit(benchmark::kMicrosecond);

void ApplyingOneCut(benchmark::State& state) {
    NavMesh mesh({kSite});
    const std::vector<Footprint> before = FurnishedCinema();
    std::vector<Footprint> after = before;
    after.push_back({13, 21, 15, 23});
    bool applied = true;
    mesh.SetCuts(after);
    // The longer set is already in place, so the first pass flips to the shorter one and no pass
    // sets the same cuts twice.
    for (auto _ : state) mesh.SetCuts((applied = !applied) ? after : before);
}
BENCHMARK(ApplyingOneCut)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
