#include "progression/tasks/task_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#9): everything in this file.
REGISTER_COMPONENT(PellixTaskManager);

void PellixTaskManager::OnCreate() { Current = this; }

void PellixTaskManager::Init() {}

void PellixTaskManager::CheckShowTaskPopUp(DistrictType /*district*/, FacilityType /*facility*/) {}

void PellixTaskManager::AddStatics(int /*add*/, TaskType /*type*/) {}

}  // namespace Pellix
