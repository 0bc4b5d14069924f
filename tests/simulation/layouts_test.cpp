#include <set>

#include "engine/navigation/walk_area.h"
#include "engine/text/format.h"
#include "simulation/cinema_test.h"
#include "simulation/customers/customer_route.h"

namespace Pellix {
namespace {

class Layout : public CinemaTest, public testing::WithParamInterface<int> {
protected:
    Layout() { game.Run(Format("cinema {0}", GetParam())); }

    // A customer covers the rest in one jump, so it must be short.
    static void ExpectWalkable(const PellixInteractionPoint& point, float slack) {
        const Vec3 frontDoor, target = point.Object().Position();
        std::vector<Vec3> corners;
        WalkArea::FindPath(frontDoor, target, corners);
        ASSERT_FALSE(corners.empty());
        EXPECT_LT(glm::distance(corners.back(), target), slack) << point.Object().Path() << " " << point.Index;
    }
};

TEST_P(Layout, EveryPlaceCanBeWalkedToAtEveryTier) {
    constexpr float kOnFoot = 0.3f, kIntoASeat = 0.9f;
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
    std::set<std::string> unvisited;
    for (const auto& [id, facility] : Cinema().FacilityControllers)
        if (!facility->Points.empty() && facility->PointType != PellixInteractionPointType::Area)
            unvisited.insert(facility->Name());

    const auto isInPlace = [](const Ref<PellixInteractionPoint>& point) {
        return point->CustomerCount() > 0 && glm::distance(point->Customers()[0]->Position(), point->Position()) < 0.3f;
    };
    game.RunUntil(
        [&] {
            for (const auto& [id, facility] : Cinema().FacilityControllers)
                if (std::ranges::any_of(facility->Points, isInPlace)) unvisited.erase(facility->Name());
            return unvisited.empty();
        },
        300);
    EXPECT_THAT(unvisited, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cinemas, Layout, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Pellix
