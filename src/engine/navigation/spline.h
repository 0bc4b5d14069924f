#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

// What a distance beyond the end of a spline means.
enum class SplineEnd { Stop, Loop };

// A path through `points` (in its object's space) whose corners are rounded, as a road's are.
// It is measured at first use and must not move afterwards.
class Spline : public Component {
public:
    std::vector<Vec3> points;
    float cornerRadius = 3;
    bool closed = false;
    FIELDS(points, cornerRadius, closed);

    float Length() const;
    Vec3 PointAt(float distance, SplineEnd end = SplineEnd::Stop) const;
    Vec3 DirectionAt(float distance, SplineEnd end = SplineEnd::Stop) const;
    // Both at once, for what moves along it every frame.
    struct Pose {
        Vec3 point, direction;
    };
    Pose PoseAt(float distance, SplineEnd end = SplineEnd::Stop) const;
    float ClosestDistance(Vec3 position) const;
    Vec3 ClosestPoint(Vec3 position) const { return PointAt(ClosestDistance(position)); }

private:
    struct Sample {
        Vec3 position, direction;
        float distance;
    };

    const std::vector<Sample>& Samples() const;
    Sample SampleAt(float distance, SplineEnd end) const;
    void AddCorner(Vec3 before, Vec3 corner, Vec3 after) const;
    void AddSample(Vec3 position, Vec3 direction) const;

    mutable std::vector<Sample> samples;
};

}  // namespace Engine
