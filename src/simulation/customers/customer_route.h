#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixInteractionPoint;

NAMED_ENUM(PellixCustomerRouteType, None, Entrance, Hall, ScreeningRoomExit, Wander, ScreeningRoomLeft,
           ScreeningRoomRight);

// A hand-placed walk. Its waypoints are the interaction points below it, each an area.
class PellixCustomerRouteController : public Component {
public:
    PellixCustomerRouteType pellixCustomerRouteType = PellixCustomerRouteType::None;
    FIELDS(pellixCustomerRouteType);

    std::vector<Ref<PellixInteractionPoint>> Points;

private:
    void OnCreate() override;
};

// The loaded cinema's routes, which are its descendants.
class PellixCustomerRouteManager : public Component {
public:
    using Routes = std::vector<Ref<PellixCustomerRouteController>>;

    static inline Ref<PellixCustomerRouteManager> Current;

    // Both throw for a type that the cinema has no route of.
    Ref<PellixCustomerRouteController> RandomRoute(PellixCustomerRouteType type) const;
    Ref<PellixCustomerRouteController> NearestRoute(PellixCustomerRouteType type, Vec3 position) const;

    std::map<PellixCustomerRouteType, Routes> PassengerRoutes;

private:
    void OnCreate() override;
    const Routes& RoutesOf(PellixCustomerRouteType type) const;
};

}  // namespace Pellix
