#pragma once

#include "data/config/enums.h"
#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

// The loaded cinema's main tasks.
class PellixTaskManager : public Component {
public:
    void OnCreate() override;
    void Init();
    int HasCompletedTask() const { return 0; }  // TODO(#12)
    void CheckShowTaskPopUp(DistrictType district, FacilityType facility);
    void AddStatics(int add, TaskType type);

    static inline Ref<PellixTaskManager> Current;
};

}  // namespace Pellix
