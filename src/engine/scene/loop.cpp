/*
 * Runs a frame as a fixed sequence of clock, input, loads, handlers and destruction, with
 * registered systems stepped at three points between. Systems enter one sorted set through
 * FrameSystem objects, and each phase picks its own from it.
 */
#include "engine/scene/loop.h"

#include <set>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/tasks/scheduler.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

struct System {
    Phase phase;
    int order;
    std::string_view name;
    void (*step)();

    // The function is not compared, so two systems can tie on all three keys. A multiset keeps
    // both, where a set would drop one.
    bool operator<(const System& other) const {
        return std::tie(phase, order, name) < std::tie(other.phase, other.order, other.name);
    }
};

std::multiset<System>& Systems() {
    // Made on first use, so FrameSystem objects in other files can insert during static
    // initialisation in whatever order they run.
    static std::multiset<System> systems;
    return systems;
}

void RunSystems(Phase phase) {
    for (const System& system : Systems())
        if (system.phase == phase) Log::Guarded(system.name, system.step);
}

// Time left over is carried to the next frame. With a fixed step of 0.02, a frame of 0.05 runs two
// steps and leaves 0.01 owed.
void RunFixedSteps() {
    static float owed = 0;
    for (owed += Time::Delta(); owed >= Time::kFixedDelta; owed -= Time::kFixedDelta) Lifecycle::RunFixedUpdates();
}

}  // namespace

FrameSystem::FrameSystem(Phase phase, std::string_view name, void (*step)(), int order) {
    Systems().insert({phase, order, name, step});
}

void Loop::Step(float seconds) {
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    RunSystems(Phase::Input);
    Log::Guarded("a scene load", Scenes::AdvanceLoads);
    RunFixedSteps();
    Lifecycle::RunUpdates();
    RunSystems(Phase::Animation);
    Lifecycle::RunLateUpdates();
    Scheduler::ResumeDue();
    Lifecycle::DestroyDue();
    Scenes::FinishUnloads();
    RunSystems(Phase::Layout);
}

void Loop::Pause(bool paused) {
    Lifecycle::RunPauses(paused);
    // A paused app may be killed without another frame, so what its pause wrote reaches the files now.
    if (!paused) return;
    Preferences::Flush();
    Storage::SaveWriter().Finish();
}

void Loop::Quit() {
    Lifecycle::RunQuits();
    Scenes::UnloadAll();
    Scheduler::AbandonAll();
}

}  // namespace Engine
