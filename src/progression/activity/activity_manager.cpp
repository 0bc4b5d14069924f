#include "progression/activity/activity_manager.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#13): everything in this file.
REGISTER_COMPONENT(PellixActivityManager);

void PellixActivityManager::Init() {}

void PellixActivityManager::CheckActivityState(bool /*isRefresh*/, bool /*isSave*/, bool /*force*/) {}

void PellixActivityManager::ActivityNewDay() {}

void PellixActivityManager::StartNewActivity(bool /*isSave*/) {}

void PellixActivityManager::UpdateTaskProgress(ActivityTaskType /*type*/, int /*add*/) {}

void PellixActivityManager::UpdateUseDiamondTaskProgress(int /*value*/) {}

}  // namespace Pellix
