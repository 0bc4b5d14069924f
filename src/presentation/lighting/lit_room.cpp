#include "presentation/lighting/lit_room.h"

#include "engine/scene/registry.h"
#include "simulation/districts/district_controller.h"

namespace Pellix {

REGISTER_COMPONENT(PellixLitRoom);

void PellixLitRoom::OnCreate() { district = GetComponent<PellixDistrictController>(); }

// A room under construction shows its building site, so it stays dark until the work is done.
bool PellixLitRoom::IsLit() const { return district && district->Record && district->IsOperating(); }

Vec2 PellixLitRoom::Middle() const {
    const Vec3 position = Position();
    return {position.x, position.z};
}

}  // namespace Pellix
