#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

// A walk over the walk area, stepped for an object that it does not own, at a speed that it is given. It is a plain
// value, so that a crowd can keep its walkers side by side with the rest of what each one's step reads.
class PathWalk {
public:
    // Also restarts a stopped walk. The path is found by the next step, from wherever the object is then.
    void SetDestination(Vec3 position);
    Vec3 Destination() const { return destination; }

    void Step(GameObject& object, float speed, float deltaTime);
    void Stop();

    // True once it stands at the destination or, if that cannot be walked on, as near to it as it can get.
    bool ReachedDestination() const { return reached; }
    bool IsStopped() const { return stopped; }
    Vec3 Velocity() const { return velocity; }

private:
    bool PathHolds(Vec3 position);
    void FindPath(Vec3 position);
    Vec3 Advance(Vec3 position, float distance);
    void Turn(GameObject& object, float deltaTime);
    std::span<const Vec3> CornersLeft() const { return std::span(corners).subspan(next); }

    Vec3 destination, velocity, lastPosition;
    // The corner walked to, kept beside the rest so that a step between corners reads no more than the walk itself.
    Vec3 ahead;
    std::vector<Vec3> corners;
    // The index of ahead in corners; the path is walked once it is their count.
    size_t next = 0;
    int revision = 0;
    bool hasPath = false, reached = false, stopped = true, facesAhead = false;
};

// Walks its object over the walk area, one `Step` at a time. Movers pass through each other.
class PathMover : public Component {
public:
    float speed = 2;
    FIELDS(speed);

    void SetDestination(Vec3 position) { walk.SetDestination(position); }
    Vec3 Destination() const { return walk.Destination(); }
    void Step(float deltaTime) { walk.Step(Object(), speed, deltaTime); }
    void Stop() { walk.Stop(); }
    bool ReachedDestination() const { return walk.ReachedDestination(); }
    bool IsStopped() const { return walk.IsStopped(); }
    Vec3 Velocity() const { return walk.Velocity(); }

private:
    PathWalk walk;
};

}  // namespace Engine
