/*
 * Walks a mover over a square floor with rectangular cuts in it and checks where it ends up and
 * whether it went through a cut. The fixture holds the floor and the mover; a test lays its cuts,
 * sets a start and a destination and steps the mover by hand, with no frame loop running. The last
 * test measures a spline that stands away from the origin, so local and world coordinates cannot
 * be mixed up unnoticed.
 */
#include <gtest/gtest.h>

#include "engine/navigation/path_mover.h"
#include "engine/navigation/spline.h"
#include "engine/navigation/walk_area.h"

namespace Engine {
namespace {

template <class Shape>
Ref<Shape> Lay(Vec3 middle, Vec2 size) {
    // A new object for each shape lets a test switch one cut off without touching the others.
    const Ref<Shape> shape = GameObject::Create("Shape")->AddComponent<Shape>();
    shape->center = middle;
    shape->size = size;
    return shape;
}

class Navigation : public testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    void Start(Vec3 from, Vec3 to) {
        mover->Object().SetPosition(from);
        mover->SetDestination(to);
    }

    // Returns whether the way led through the cut.
    bool WalkToTheEnd(Ref<WalkCut> cut) {
        bool entered = false;
        // 60 * 60 steps are one minute of walking, a limit that turns a mover that never arrives
        // into a failed test and not an endless loop.
        for (int frame = 0; frame < 60 * 60 && !mover->ReachedDestination(); ++frame) {
            mover->Step(kStep);
            // Looked at after every step, since a way through the cut no longer shows once the
            // mover has arrived.
            entered |= cut->Area().Contains(mover->Position());
        }
        EXPECT_TRUE(mover->ReachedDestination());
        return entered;
    }

    float DistanceTo(Vec3 point) const { return glm::distance(mover->Position(), point); }

    Ref<WalkFloor> floor = Lay<WalkFloor>({}, {40, 40});
    Ref<PathMover> mover = GameObject::Create("Mover")->AddComponent<PathMover>();
};

TEST_F(Navigation, WalksAroundACutThatAppearsOnTheWay) {
    Start({-15, 0, 0}, {15, 0, 0});
    mover->Step(1);
    EXPECT_NEAR(glm::length(mover->Velocity()), mover->speed, 0.01f);

    // The cut covers z from -15 to 15 and the floor reaches 20 on either side, so a way round is
    // left at both ends.
    EXPECT_FALSE(WalkToTheEnd(Lay<WalkCut>({}, {0.2f, 30})));
    EXPECT_LT(DistanceTo({15, 0, 0}), 0.01f);
    EXPECT_EQ(mover->Velocity(), Vec3{});
}

TEST_F(Navigation, JumpsClearOfALargeCutThatClosesOverIt) {
    mover->SetDestination({10, 0, 0});
    mover->Step(0.1f);
    // Laid around the mover, which is now 2.5 from every edge; one step of 0.1 s must bring it
    // out.
    const Ref<WalkCut> site = Lay<WalkCut>(mover->Position(), {5, 5});
    mover->Step(0.1f);
    EXPECT_FALSE(site->Area().Contains(mover->Position()));
}

TEST_F(Navigation, ARemovedCutFreesTheWay) {
    const Ref<WalkCut> cut = Lay<WalkCut>({}, {1, 6});
    Start({-3, 0, 0}, {3, 0, 0});
    EXPECT_FALSE(WalkToTheEnd(cut));
    cut->SetActive(false);
    Start({-3, 0, 0}, {3, 0, 0});
    // The area still answers for a cut that is off, which shows that the mover crosses the very
    // place it went round before.
    EXPECT_TRUE(WalkToTheEnd(cut));
}

TEST_F(Navigation, StopsBesideATargetInACutAndGetsOutOfOne) {
    const Ref<WalkCut> cut = Lay<WalkCut>({}, {12, 12});
    Start({-15, 0, 0}, {4, 0, 1});
    EXPECT_FALSE(WalkToTheEnd(cut));
    // The cut ends at x = 6, and from (4, 0, 1) that is the nearest edge, 2 away. The tolerance
    // leaves room for some distance from the edge.
    EXPECT_LT(DistanceTo({6, 0, 1}), 0.3f);

    Start({0, 0, -1}, {15, 0, 15});
    // The result is not checked, as this walk begins inside the cut.
    WalkToTheEnd(cut);
    EXPECT_LT(DistanceTo({15, 0, 15}), 0.01f);
}

TEST_F(Navigation, NobodyIsShutIn) {
    Lay<WalkCut>({-2, 0, 0}, {1, 5});
    Lay<WalkCut>({2, 0, 0}, {1, 5});
    // With the next one, the four cuts close a ring around the start, leaving a hole of 3 by 3
    // with no gap.
    Lay<WalkCut>({0, 0, -2}, {5, 1});
    const Ref<WalkCut> last = Lay<WalkCut>({0, 0, 2}, {5, 1});
    Start({}, {15, 0, 0});
    WalkToTheEnd(last);
    EXPECT_LT(DistanceTo({15, 0, 0}), 0.01f);
}

TEST_F(Navigation, AStoppedMoverWaitsForANewDestination) {
    Start({}, {1, 0, 0});
    mover->Stop();
    mover->Step(1);
    // The destination set before Stop is forgotten, and setting the same one again gets the mover
    // going.
    EXPECT_EQ(mover->Position(), Vec3{});

    mover->SetDestination({1, 0, 0});
    mover->Step(1);
    EXPECT_TRUE(mover->ReachedDestination());
    mover->SetDestination({5, 0, 0});
    // A new destination counts at once, before the next step.
    EXPECT_FALSE(mover->ReachedDestination());
}

TEST(Spline, MeasuresClampsAndLoopsInWorldSpace) {
    const Ref<Spline> spline = GameObject::Create("Road")->AddComponent<Spline>();
    spline->Object().SetPosition({100, 0, 0});
    spline->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    const auto expectNear = [](Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 0.001f); };

    // Two straight legs would measure 20; the curve is shorter because it rounds the corner.
    EXPECT_NEAR(spline->Length(), 18.87f, 0.01f);
    expectNear(spline->PointAt(-1), {100, 0, 0});
    expectNear(spline->PointAt(50), {110, 0, 10});
    // Two past the end wraps round to 2 from the start, where the curve is still straight.
    expectNear(spline->PointAt(spline->Length() + 2, SplineEnd::Loop), {102, 0, 0});
    expectNear(spline->DirectionAt(spline->Length() / 2), Normalized({1, 0, 1}));
    expectNear(spline->ClosestPoint({115, 0, 8}), {110, 0, 8});
    // This is the distance along the spline, 4 from its start, not the 3 between the point and the
    // curve.
    EXPECT_NEAR(spline->ClosestDistance({104, 0, -3}), 4, 0.001f);
}

}  // namespace
}  // namespace Engine
