#pragma once

#include "simulation/facilities/facility_controller.h"

namespace Pellix {

// A part of a screening room whose lit mesh, the one with "_light" in its material's name, shows during a show.
class PellixScreeningRoomLightingController : public PellixFacilityController {
public:
    void ManualUpdate() override;

private:
    void OnModelUpdate(GameObject& model) override;
    void CheckDisplayLight();

    Ref<GameObject> lighting;
    float checkTime = 2;
};

}  // namespace Pellix
