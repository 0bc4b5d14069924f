#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

// Walks its object over the walk area, one `Step` at a time. Movers pass through each other.
class PathMover : public Component {
public:
    float speed = 2;
    FIELDS(speed);

    // Also restarts a stopped mover. The path is found by the next step, from wherever the object is then.
    void SetDestination(Vec3 position);
    Vec3 Destination() const { return destination; }

    void Step(float deltaTime);
    void Stop();

    // True once it stands at the destination or, if that cannot be walked on, as near to it as it can get.
    bool ReachedDestination() const { return reached; }
    bool IsStopped() const { return stopped; }
    Vec3 Velocity() const { return velocity; }

    // Hints that a step comes soon. The path's corners are asked for apart, once the mover itself is at hand.
    void Prefetch() const {
        __builtin_prefetch(&destination);
        __builtin_prefetch(&corners);
    }
    void PrefetchPath() const { __builtin_prefetch(corners.data()); }

private:
    bool PathHolds(Vec3 position);
    void FindPath(Vec3 position);
    Vec3 Advance(Vec3 position, float distance);
    void Turn(float deltaTime);

    Vec3 destination, velocity, lastPosition;
    std::vector<Vec3> corners;
    int revision = 0;
    bool hasPath = false, reached = false, stopped = true, facesAhead = false;
};

}  // namespace Engine
