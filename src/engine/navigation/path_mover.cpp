/*
 * Moves an object along the corners of a path, a step at a time. Setting a destination only resets
 * the state; the next step finds the path, and later steps keep it until a new cut crosses it or
 * something else moves the object. Each step ends by turning the object towards the corner ahead.
 */
#include "engine/navigation/path_mover.h"

#include <utility>

#include "engine/navigation/walk_area.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

constexpr float kTurnRate = 14;
// The dot product of two unit rotations is the cosine of half the angle between them, so this is
// about 1.6 degrees.
constexpr float kAligned = 0.9999f;
// Further than this from where its last step left it, something else has moved the object.
constexpr float kDisplacement = 0.01f;
// From this deep in a cut that closed over it, walking out would lead through whatever stands there.
constexpr float kLongestEscape = 1.2f;

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

REGISTER_COMPONENT(PathMover);

void PathWalk::SetDestination(Vec3 position) {
    destination = position;
    hasPath = reached = stopped = false;
}

void PathWalk::Stop() {
    stopped = true;
    velocity = {};
}

void PathWalk::Step(GameObject& object, float speed, float deltaTime) {
    if (stopped || reached || deltaTime <= 0) return;
    Vec3 start = object.Position();
    if (!PathHolds(start)) {
        const bool wasUnderWay = hasPath;
        if (!wasUnderWay && !WalkArea::MayFindNewPath()) return;  // waits its turn where it stands
        FindPath(start);
        const Vec3 escape = Level(ahead - start);
        // The first corner is the walkable spot nearest to the object, so this puts a walker
        // caught deep in a cut there at once. The velocity is measured from the shifted start and
        // leaves the jump out.
        if (wasUnderWay && corners.size() > 1 && glm::length(escape) > kLongestEscape) start += escape;
    }

    lastPosition = Advance(start, speed * deltaTime);
    object.SetPosition(lastPosition);
    reached = next == corners.size();
    velocity = reached ? Vec3{} : (lastPosition - start) / deltaTime;
    if (!reached && !facesAhead) Turn(object, deltaTime);
}

bool PathWalk::PathHolds(Vec3 position) {
    if (!hasPath || glm::distance(position, lastPosition) > kDisplacement) return false;
    // Stores the new revision at once, so each added cut is tested against this path only once.
    const int known = std::exchange(revision, WalkArea::Revision());
    return known == revision || !WalkArea::IsBlockedSince(known, position, CornersLeft());
}

void PathWalk::FindPath(Vec3 position) {
    WalkArea::FindPath(position, destination, corners);
    // Without any floor the object walks straight to its destination.
    if (corners.empty()) corners.push_back(destination);
    next = 0;
    ahead = corners.front();
    revision = WalkArea::Revision();
    hasPath = true;
    facesAhead = false;
}

Vec3 PathWalk::Advance(Vec3 position, float distance) {
    // Carries what is left of the distance past each corner: with 0.5 to go and a corner 0.2
    // ahead, 0.3 go into the next leg. For a distance of zero or more, a leg without length is
    // passed over and never divides.
    while (next < corners.size()) {
        const Vec3 way = Level(ahead - position);
        const float length = glm::length(way);
        if (length > distance) return position + way * (distance / length);
        position += way;
        distance -= length;
        if (++next < corners.size()) ahead = corners[next];
        facesAhead = false;
    }
    return position;
}

void PathWalk::Turn(GameObject& object, float deltaTime) {
    const Quat current = object.Rotation(), wanted = LookRotation(Level(ahead - lastPosition));
    // Opposite signs describe the same rotation, hence the absolute value. Once aligned, the
    // object snaps to the direction and turns no more until the next corner.
    facesAhead = std::abs(glm::dot(current, wanted)) > kAligned;
    object.SetRotation(facesAhead ? wanted : glm::slerp(current, wanted, Clamp01(kTurnRate * deltaTime)));
}

}  // namespace Engine
