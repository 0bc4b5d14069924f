// When a customer gives up or goes home, and how it follows a route.

#include "engine/time/time.h"
#include "presentation/overlays/world_ui.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "tutorial/novice_manager.h"

namespace Pellix {
namespace {

using RouteType = PellixCustomerRouteType;

// Measured on the ground plane, so a difference in height does not keep a customer from reaching
// its waypoint.
constexpr float kWaypointRadius = 1;

// Only the types in ReservoirType can be overcrowded, and the capacity itself is still fine: with
// room for 10, ten idle customers are no crowd and an eleventh makes one.
bool IsOvercrowdedHall(const PellixFacilityController& facility) {
    return facility.TotalIdleCustomerCount() > facility.Capacity() &&
           std::ranges::count(Rules().ReservoirType, facility.Type()) > 0;
}

// These routes lead into a show, so NextWaypoint does not treat their last waypoint as the way
// out.
bool LeadsToScreeningRoom(RouteType type) {
    return type == RouteType::ScreeningRoomLeft || type == RouteType::ScreeningRoomRight;
}

}  // namespace

// A customer in any other state stays, however long it has been there. While DeQueue lasts the
// answer is therefore no, and a served customer can give up only once it has become QueueOverIdle.
bool PellixCustomerController::CanLeave() const {
    const bool isWaiting = F().state == PellixCustomerState::Idle || F().state == PellixCustomerState::QueueOverIdle;
    if (!isWaiting || !F().facility->IsTimeOutLeave) return false;
    // The interaction time of the facility's level doubles as the customer's patience.
    return F().idleDuration > static_cast<float>(F().facility->LevelInfo().InteractionTime) ||
           IsOvercrowdedHall(*F().facility);
}

// None means that there is no walk to show, so the customer is reclaimed on the spot. Otherwise
// its place is given up before the walk begins, which frees it for others while the customer is
// still on its way.
void PellixCustomerController::TransToLeaveState(RouteType routeType) {
    if (routeType == RouteType::None) return Reclaim();
    ReleasePoint();

    const PellixCustomerRouteManager& routes = *PellixCustomerRouteManager::Current;
    const auto route = routeType == RouteType::ScreeningRoomExit ? routes.NearestRoute(routeType, Position())
                                                                 : routes.RandomRoute(routeType);
    // The shadow follows the frame's position, which a standing customer's step does not refresh.
    if (routeType == RouteType::Wander) {
        Object().SetPosition(route->Points.at(0)->Position());
        F().position = Position();
    }
    StartRoute(route);

    if (routeType == RouteType::Entrance) PellixWorldUI::Instance()->ShowEmojiLineUp(this, 0);
    if (routeType == RouteType::Hall && !PellixNoviceManager::IsStartNoviceNotComplete())
        PellixWorldUI::Instance()->ShowEmojiWaitMovie(this, 0);
}

// The index and the move target must name the same waypoint, because NextWaypoint raises the index
// before it reads the next one.
void PellixCustomerController::StartRoute(Ref<PellixCustomerRouteController> route) {
    SetState(PellixCustomerState::MoveAlongRoute);
    F().route = route;
    F().routePointIndex = 0;
    SetMoveTarget(route->Points.at(0)->Position());
}

// Called again and again while the route lasts: it either walks one step or, having arrived, only
// picks the next target, so the walk goes on with the following call.
void PellixCustomerController::StepRoute(CustomerFrame& frame, float delta) {
    if (!frame.route) return frame.customer->Reclaim();
    const Vec3 toGo = frame.targetPosition - frame.object->Position();
    // A waypoint may lie under something that was built since; as near as one can get will do then.
    if (glm::length(Vec2(toGo.x, toGo.z)) > kWaypointRadius && !frame.walk.ReachedDestination())
        return frame.walk.Step(*frame.object, frame.speed, delta);
    frame.customer->NextWaypoint();
}

void PellixCustomerController::NextWaypoint() {
    // On a route of three points the index goes to 1 and 2, each a new target, and at 3 the route
    // is over. Whoever then still holds a place in a screening room walks on to it; the others are
    // reclaimed.
    if (++F().routePointIndex < Count(F().route->Points))
        SetMoveTarget(F().route->Points[F().routePointIndex]->Position());
    else if (LeadsToScreeningRoom(F().route->pellixCustomerRouteType) && heldPoint)
        WalkToTargetPoint();
    else
        Reclaim();
}

}  // namespace Pellix
