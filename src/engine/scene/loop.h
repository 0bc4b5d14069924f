#pragma once

#include <string_view>

namespace Engine {

// The places in a frame where the engine's own systems run, in order. Between them the loop does its own work:
// scene loads and start handlers after Input, fixed steps and updates before Animation, late updates and then
// coroutines after it, and deferred destruction before Layout.
enum class Phase { Input, Animation, Layout };

// Enters a function into every frame. Define one at namespace scope, beside the system that it steps:
//     const FrameSystem stepTweens(Phase::Animation, "tweens", &StepTweens);
// Systems of one phase run by rising order, then by name.
struct FrameSystem {
    FrameSystem(Phase phase, std::string_view name, void (*step)(), int order = 0);
};

namespace Loop {

// Runs one frame of that length. Drawing is no part of it.
void Step(float seconds);
void Pause(bool paused);
// Runs the quit handlers, then destroys everything.
void Quit();

}  // namespace Loop
}  // namespace Engine
