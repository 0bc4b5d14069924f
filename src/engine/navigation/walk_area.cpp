/*
 * Gathers the enabled floors and cuts of the whole process and keeps one mesh of them. A change
 * only marks the ground as stale; the next query that needs it rebuilds, so many changes cost one
 * update. The revision counts added cuts, and the latest of them are remembered, so a walker can
 * test its path against just those it has missed.
 */
#include "engine/navigation/walk_area.h"

#include <deque>
#include <optional>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

// A mover that has missed more cuts than these simply looks for a new path.
constexpr size_t kRememberedCuts = 32;
// New paths a frame: a path across a furnished cinema costs some 10 us.
constexpr int kNewPathsPerFrame = 12;

// The shapes are not owned: they enter when enabled and must leave when disabled. `meshFloors`
// holds the areas that the mesh was built from, to tell whether the floors have changed.
struct Ground {
    std::vector<const WalkShape*> floors, cuts;
    std::vector<Footprint> meshFloors;
    std::optional<NavMesh> mesh;
    std::deque<Footprint> latestCuts;
};

// Never destroyed: shapes may still be disabled while the process ends.
Ground& TheGround() {
    static Ground& ground = *new Ground;
    return ground;
}

std::vector<Footprint> Areas(const std::vector<const WalkShape*>& shapes) {
    std::vector<Footprint> areas;
    for (const WalkShape* shape : shapes) areas.push_back(shape->Area());
    return areas;
}

void Rebuild(Ground& ground) {
    WalkArea::Kept::stale = false;
    if (auto floors = Areas(ground.floors); !ground.mesh || floors != ground.meshFloors) {
        // A mesh cannot change its floors, so a new one is made. It knows no cuts yet, so SetCuts
        // below reports all of them as new.
        ground.mesh.emplace(floors);
        ground.meshFloors = std::move(floors);
    }
    for (const Footprint& cut : ground.mesh->SetCuts(Areas(ground.cuts))) {
        // The revision and the list must grow together, since IsBlockedSince counts back from the
        // list's end.
        ++WalkArea::Kept::revision;
        ground.latestCuts.push_back(cut);
        if (ground.latestCuts.size() > kRememberedCuts) ground.latestCuts.pop_front();
    }
}

Ground& UpToDateGround() {
    Ground& ground = TheGround();
    if (WalkArea::Kept::stale) Rebuild(ground);
    return ground;
}

void Add(std::vector<const WalkShape*>& shapes, const WalkShape* shape) {
    shapes.push_back(shape);
    WalkArea::ForceUpdate();
}

void Remove(std::vector<const WalkShape*>& shapes, const WalkShape* shape) {
    std::erase(shapes, shape);
    WalkArea::ForceUpdate();
}

}  // namespace

REGISTER_COMPONENT(WalkShape);
REGISTER_COMPONENT(WalkFloor);
REGISTER_COMPONENT(WalkCut);

// Uses the object's position alone; its rotation and scale do not affect the area.
Footprint WalkShape::Area() const { return Footprint::Around(Object().Position() + center, size); }

void WalkFloor::OnEnable() { Add(TheGround().floors, this); }
void WalkFloor::OnDisable() { Remove(TheGround().floors, this); }
void WalkCut::OnEnable() { Add(TheGround().cuts, this); }
void WalkCut::OnDisable() { Remove(TheGround().cuts, this); }

void WalkArea::ForceUpdate() { Kept::stale = true; }

bool WalkArea::MayFindNewPath() {
    static int64_t frame = -1;
    static int found = 0;
    if (std::exchange(frame, Time::FrameCount()) != frame) found = 0;
    return found++ < kNewPathsPerFrame;
}

void WalkArea::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    UpToDateGround().mesh->FindPath(from, to, corners);
}

int WalkArea::RevisionOfUpdatedGround() {
    UpToDateGround();
    return Kept::revision;
}

bool WalkArea::IsBlockedSince(int revision, Vec3 from, std::span<const Vec3> corners) {
    const Ground& ground = UpToDateGround();
    // A walker that knows revision 37 when the ground is at 40 has missed the last three cuts. If
    // more were missed than are remembered, the path counts as blocked.
    const int missed = Kept::revision - revision;
    if (missed > int(ground.latestCuts.size())) return true;
    for (const Vec3& to : corners) {
        // Tests the cut itself, without the clearance, so a path that merely passes close to a new
        // cut is kept.
        auto crosses = [&](const Footprint& cut) { return cut.Crosses(from, to); };
        if (std::any_of(ground.latestCuts.end() - missed, ground.latestCuts.end(), crosses)) return true;
        from = to;
    }
    return false;
}

}  // namespace Engine
