#pragma once

#include <map>

#include "framework/core/singleton.h"
#include "framework/pools/pool.h"

namespace Pellix {

NAMED_ENUM(PellixHintType, PowerLow, NoMovie, CanUpdate);

// Pools the markers that float over a district.
class PellixDistrictHintManager : public Singleton<PellixDistrictHintManager> {
public:
    Ref<GameObject> ShowHint(PellixHintType type, Vec3 position, Vec3 angle);
    void HideHint(Ref<GameObject> marker) const;
    void ReclaimAll();

    // The power marker shows while no more than this is spare.
    int LowPowerThreshold = 5;

private:
    Template _PowerLowHintTemplate, _NoMovieHintTemplate, _UpHintTemplate;
    std::map<PellixHintType, Pool> pools;

    FIELDS(LowPowerThreshold, _PowerLowHintTemplate, _NoMovieHintTemplate, _UpHintTemplate);
};

}  // namespace Pellix
