#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "simulation/buildings/special_building.h"

namespace Pellix {

// A stand-alone facility that earns tips. A tap opens its upgrade page.
class PellixSingleFacilityController : public SpecialBuilding {
public:
    void OnSelected() override;
    // Shows the built model, if the id is this facility's.
    void OnBuilded(int builtId);
    int Level() const;

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool _isInit = false;
};

// The loaded cinema's single facilities.
class PellixSingleFacilityManager : public Singleton<PellixSingleFacilityManager> {
public:
    static void ResetSingleFacilityControllers() { SingleFacilityControllers.clear(); }
    static void RegistSingleFacilityController(Ref<PellixSingleFacilityController> facility);
    Ref<PellixSingleFacilityController> GetSingleFacility(int id) const;
    float GetFacilityTip(int id, int level) const;
    float GetFacilitiesTipTotal() const;

    static inline std::vector<Ref<PellixSingleFacilityController>> SingleFacilityControllers;
};

}  // namespace Pellix
