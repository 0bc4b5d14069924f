/*
 * Collects the hand-placed routes under the manager by type and hands one out, either at random or
 * by its distance from a position. OnCreate has to run before the first request, since it fills
 * the map and sets Current. Requests only read the map, so a route can be shared by many
 * customers, who keep their progress themselves.
 */
#include "simulation/customers/customer_route.h"

#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "simulation/facilities/interaction_point.h"

namespace Pellix {

REGISTER_COMPONENT(PellixCustomerRouteController);
REGISTER_COMPONENT(PellixCustomerRouteManager);

// Customers walk the points in the order in which the children are found.
void PellixCustomerRouteController::OnCreate() { Points = Object().GetComponentsInChildren<PellixInteractionPoint>(); }

void PellixCustomerRouteManager::OnCreate() {
    Current = this;
    for (const auto& route : Object().GetComponentsInChildren<PellixCustomerRouteController>())
        PassengerRoutes[route->pellixCustomerRouteType].push_back(route);
}

// A type that is found has at least one route, since OnCreate makes its entry by adding one. Both
// callers rely on this when they pick without checking for an empty list.
const PellixCustomerRouteManager::Routes& PellixCustomerRouteManager::RoutesOf(PellixCustomerRouteType type) const {
    const auto found = PassengerRoutes.find(type);
    if (found == PassengerRoutes.end()) throw ContentError("the cinema has no route of type " + EnumName(type));
    return found->second;
}

Ref<PellixCustomerRouteController> PellixCustomerRouteManager::RandomRoute(PellixCustomerRouteType type) const {
    const Routes& routes = RoutesOf(type);
    return routes[Random::Range(0, Count(routes))];
}

// Compares the first waypoints only, by the position of their objects, and not the length of the
// walk. On a tie the route found first wins.
Ref<PellixCustomerRouteController> PellixCustomerRouteManager::NearestRoute(PellixCustomerRouteType type,
                                                                            Vec3 position) const {
    return *std::ranges::min_element(RoutesOf(type), {}, [position](const auto& route) {
        return glm::distance(position, route->Points.at(0)->Object().Position());
    });
}

}  // namespace Pellix
