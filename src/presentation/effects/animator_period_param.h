#pragma once

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

// Fires a trigger of the animator beside it at random intervals, so that idle machines come to life now and then.
class PellixUtilsAnimatorPeriodParam : public Component {
    void OnStart() override { ScheduleChange(); }
    void ScheduleChange();
    void ChangeParam();

    float PeriodMin = 2, PeriodMax = 4;
    // Appends a number from IndexMin up to, but not including, IndexMax.
    bool UseIndex = false;
    int IndexMin = 1, IndexMax = 1;
    std::string ParamName = "Start";
    bool Loop = true;

    FIELDS(PeriodMin, PeriodMax, UseIndex, IndexMin, IndexMax, ParamName, Loop);
};

}  // namespace Pellix
