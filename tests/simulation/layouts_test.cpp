/*
 * Runs the same checks on each of three cinemas: that the places can be reached on foot, that
 * customers do reach them, and that the ground fills the camera's view. The fixture switches the
 * session to the cinema given by the parameter before the test body runs. The first checks ask the
 * walk area for paths directly, a later one lets the simulation run, and the last moves the camera
 * to the corners of its bounds.
 */
#include <set>

#include "engine/navigation/walk_area.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/format.h"
#include "presentation/camera/bounds_area.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/cinema_test.h"
#include "simulation/customers/customer_route.h"

namespace Pellix {
namespace {

class Layout : public CinemaTest, public testing::WithParamInterface<int> {
protected:
    // The base class has already made the session ready, so the switch to another cinema acts on a
    // running game.
    Layout() { game.Run(Format("cinema {0}", GetParam())); }

    // A customer covers the rest in one jump, so it must be short.
    static void ExpectWalkable(const PellixInteractionPoint& point, float slack) {
        const Vec3 frontDoor, target = point.Object().Position();
        std::vector<Vec3> corners;
        WalkArea::FindPath(frontDoor, target, corners);
        ASSERT_FALSE(corners.empty());
        // A path may end short of its target, so what counts is the distance from its last corner,
        // not merely that there is a path.
        EXPECT_LT(glm::distance(corners.back(), target), slack) << point.Object().Path() << " " << point.Index;
    }
};

TEST_P(Layout, EveryPlaceCanBeWalkedToAtEveryTier) {
    constexpr float kOnFoot = 0.3f, kIntoASeat = 0.9f;
    // The tiers are tried from lowest to highest in one session, and the trace names the share at
    // which a place was cut off. Fixed places allow 0.9 instead of 0.3, as a seat is entered from
    // beside it.
    for (const float share : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(share);
        game.Run(Format("raise {0}", share));
        for (const auto& [id, facility] : Cinema().FacilityControllers)
            for (const auto& point : facility->Points)
                ExpectWalkable(*point, point->PointType == PellixInteractionPointType::Fixed ? kIntoASeat : kOnFoot);
        for (const auto& point :
             PellixCustomerRouteManager::Current->Object().GetComponentsInChildren<PellixInteractionPoint>())
            ExpectWalkable(*point, kOnFoot);
    }
}

// Unbuilt districts are closed, so nothing may depend on walking through one.
TEST_P(Layout, TheFirstDistrictsAreJoinedBeforeAnyOtherIsBuilt) {
    for (const auto& [id, facility] : Cinema().FacilityControllers)
        if (facility->Level > 0 && facility->PointType != PellixInteractionPointType::Fixed)
            for (const auto& point : facility->Points) ExpectWalkable(*point, 0.3f);
}

TEST_P(Layout, CustomersReachEveryFacilityThatHasPlaces) {
    game.Run("raise 1\nfill-schedule");
    // Holds the names still to be seen and shrinks as the game runs, so the facilities need not be
    // occupied at the same moment.
    std::set<std::string> unvisited;
    for (const auto& [id, facility] : Cinema().FacilityControllers)
        if (!facility->Points.empty() && facility->PointType != PellixInteractionPointType::Area)
            unvisited.insert(facility->Name());

    // A customer is listed at a point before reaching it, so the distance must be small too. The
    // count is tested first, because an empty point has no first customer to ask.
    const auto isInPlace = [](const Ref<PellixInteractionPoint>& point) {
        return point->CustomerCount() > 0 && glm::distance(point->Customers()[0]->Position(), point->Position()) < 0.3f;
    };
    // The result is not used: if time runs out, the check on the set fails instead and lists the
    // names that were never visited.
    game.RunUntil(
        [&] {
            for (const auto& [id, facility] : Cinema().FacilityControllers)
                if (std::ranges::any_of(facility->Points, isInPlace)) unvisited.erase(facility->Name());
            return unvisited.empty();
        },
        300);
    EXPECT_THAT(unvisited, testing::IsEmpty());
}

// Zoomed right out in a wide window, the camera may look from any corner of its bounds; ground must fill the view.
TEST_P(Layout, TheGroundGoesOnPastEveryViewTheCameraAllows) {
    constexpr float kWidestWindow = 21.0f / 9.0f;
    std::vector<Bounds> ground;
    for (const Ref<MeshRenderer>& renderer : Scenes::FindComponents<MeshRenderer>(Inactive::Include))
        if (const std::string& name = renderer->Object().Name(); name == "Terrain" || name == "Sea")
            ground.push_back(renderer->WorldBounds());
    ASSERT_THAT(ground, testing::Not(testing::IsEmpty()));
    // The height is ignored, and a point needs to lie within just one of the pieces.
    const auto isOnTheGround = [&](Vec3 point) {
        return std::ranges::any_of(ground, [&](const Bounds& piece) {
            return point.x >= piece.min.x && point.x <= piece.max.x && point.z >= piece.min.z && point.z <= piece.max.z;
        });
    };

    PellixCameraController& controller = *PellixCameraController::Instance();
    const Bounds reach = controller.GetComponent<CameraBoundsArea>()->box->WorldBounds();
    const float widest = Rules().GetCameraSetting(GetParam()).CameraSize.y;
    for (const float x : {reach.min.x, reach.max.x})
        for (const float z : {reach.min.z, reach.max.z}) {
            controller.DirectSet({x, 0, z}, widest);
            // The frame lets the new position and size reach the camera before its extent and rays
            // are read.
            game.Frame();
            const Vec2 half = Camera::Main()->HalfExtent();
            // Viewport places run from 0 to 1 across the window in use, so a wider one reaches
            // past both ends. With a half extent of 9 by 16 the span is 21 / 9 * 16 / 9, about
            // 4.15, and the edges lie at about -1.57 and 2.57.
            const float span = kWidestWindow * half.y / half.x;
            for (const float across : {0.5f - span / 2, 0.5f + span / 2})
                for (const float up : {0.0f, 1.0f}) {
                    const Ray ray = Camera::Main()->ViewportPointToRay({across, up});
                    // Follows the ray to the plane at height 0; a ray that does not meet it is
                    // judged by its own starting point.
                    const Vec3 seen = ray.At(ray.HitPlane({}, {0, 1, 0}).value_or(0));
                    EXPECT_TRUE(isOnTheGround(seen))
                        << "from " << x << " " << z << " the view reaches " << seen.x << " " << seen.z;
                }
        }
}

INSTANTIATE_TEST_SUITE_P(Cinemas, Layout, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Pellix
