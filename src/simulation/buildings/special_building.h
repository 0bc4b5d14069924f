#pragma once

#include "presentation/camera/camera_focus_building_controller.h"

namespace Pellix {

// A building outside the districts, with one model for before it is built and one for after.
class SpecialBuilding : public PellixCameraFocusBuildingController {
public:
    void ShowModelPreset(bool show);
    void ShowHighLight(bool show);
    void OnDeselected() override { ShowHighLight(false); }

private:
    OptionalRef<GameObject> modelPreset, modelBuildOver;
    FIELDS(modelPreset, modelBuildOver);
};

}  // namespace Pellix
