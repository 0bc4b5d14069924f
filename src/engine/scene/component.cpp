#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value && created) Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() { Lifecycle::DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveInHierarchy()) return {};
    std::erase_if(routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    // Listed before it runs, so that it can be stopped by what it does first.
    const RoutineHandle handle = routines.emplace_back(ScheduleRoutine(std::move(routine)));
    handle.Begin();
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : routines) routine.Stop();
    routines.clear();
}

}  // namespace Engine
