/*
 * Turns the points into a list of world-space samples, each with its distance from the start, and
 * answers all queries by interpolating between neighbours. The first query builds the list and it
 * is never rebuilt, so later changes to the points or the object have no effect. Distances are
 * sums of straight steps between samples.
 */
#include "engine/navigation/spline.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/registry.h"

namespace Engine {
namespace {

constexpr int kCornerSteps = 10;
constexpr float kSameSpot = 1e-4f;

}  // namespace

REGISTER_COMPONENT(Spline);

float Spline::Length() const { return Samples().back().distance; }

Vec3 Spline::PointAt(float distance, SplineEnd end) const { return SampleAt(distance, end).position; }

// A blend of two unit vectors is shorter than one, so it is normalized again.
Vec3 Spline::DirectionAt(float distance, SplineEnd end) const { return Normalized(SampleAt(distance, end).direction); }

Spline::Pose Spline::PoseAt(float distance, SplineEnd end) const {
    const Sample sample = SampleAt(distance, end);
    return {sample.position, Normalized(sample.direction)};
}

float Spline::ClosestDistance(Vec3 position) const {
    float closest = 0, smallestGap = std::numeric_limits<float>::max();
    // Calling Samples() here fills the list before the body reads it. AddSample keeps neighbours
    // apart, so the division below never meets a zero length. With a single sample the loop does
    // not run and the result is 0.
    for (size_t i = 1; i < Samples().size(); ++i) {
        const Sample &from = samples[i - 1], &to = samples[i];
        const Vec3 way = to.position - from.position;
        const float t = Clamp01(glm::dot(position - from.position, way) / glm::dot(way, way));
        if (const float gap = glm::distance(position, from.position + way * t); gap < smallestGap) {
            smallestGap = gap;
            closest = Lerp(from.distance, to.distance, t);
        }
    }
    return closest;
}

Spline::Sample Spline::SampleAt(float distance, SplineEnd end) const {
    if (end == SplineEnd::Loop && Length() > 0) distance = Wrap(distance, Length());
    // Finds the first sample beyond the distance. For samples at 0, 2 and 5, a distance of 3 lies
    // a third of the way from 2 to 5. Distances before the start give the first sample, and those
    // at or past the end the last.
    const auto to = std::ranges::upper_bound(Samples(), distance, {}, &Sample::distance);
    if (to == samples.begin()) return samples.front();
    if (to == samples.end()) return samples.back();
    const Sample& from = to[-1];
    const float t = InverseLerp(from.distance, to->distance, distance);
    return {Lerp(from.position, to->position, t), Lerp(from.direction, to->direction, t), distance};
}

const std::vector<Spline::Sample>& Spline::Samples() const {
    if (!samples.empty()) return samples;
    const int count = Count(points);
    if (count < 2) throw std::runtime_error("The spline " + Object().Path() + " needs two points");
    // Indices wrap around in both directions: with four points, -1 is point 3 and 4 is point 0.
    auto point = [&](int i) { return Object().ToWorld(points[(i + count) % count]); };

    if (closed) {
        for (int i = 0; i < count; ++i) AddCorner(point(i - 1), point(i), point(i + 1));
        // Returns to where the first corner's curve begins, so that the length includes the
        // closing leg.
        AddSample(samples.front().position, samples.front().direction);
    } else {
        AddSample(point(0), point(1) - point(0));
        for (int i = 1; i < count - 1; ++i) AddCorner(point(i - 1), point(i), point(i + 1));
        AddSample(point(-1), point(-1) - point(-2));
    }
    return samples;
}

// A quadratic curve that takes at most half of each leg, so that neighbouring corners never overlap.
void Spline::AddCorner(Vec3 before, Vec3 corner, Vec3 after) const {
    // With a radius of 3 and legs of 4 and 10, the reach is 2, half of the shorter leg.
    const float reach = std::min({cornerRadius, glm::distance(before, corner) / 2, glm::distance(corner, after) / 2});
    const Vec3 in = Normalized(corner - before), out = Normalized(after - corner);
    for (int step = 0; step <= kCornerSteps; ++step) {
        const float t = float(step) / kCornerSteps;
        // At t = 0 this is the point `reach` before the corner, at t = 1 the one `reach` after it.
        // The curve's tangent there is a blend of both legs' directions, so the road bends without
        // a kink.
        AddSample(corner - in * (reach * (1 - t) * (1 - t)) + out * (reach * t * t), Lerp(in, out, t));
    }
}

void Spline::AddSample(Vec3 position, Vec3 direction) const {
    float distance = 0;
    if (!samples.empty()) {
        const float step = glm::distance(samples.back().position, position);
        // Where two curves meet in the middle of a leg, the second one's first sample repeats the
        // last and is dropped.
        if (step < kSameSpot) return;
        distance = samples.back().distance + step;
    }
    samples.push_back({position, Normalized(direction), distance});
}

}  // namespace Engine
