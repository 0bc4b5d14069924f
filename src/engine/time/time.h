#pragma once

#include <cstdint>

// The frame's clocks. Game time follows the time scale; unscaled and real time do not.
namespace Engine::Time {

inline constexpr float kFixedDelta = 0.02f;
// A longer frame counts as this long in game time, so that a hitch cannot throw the world forward.
inline constexpr float kMaxDelta = 1.0f / 3;

float Delta();
float UnscaledDelta();
// Seconds since start, as of this frame's beginning.
double GameTime();
double UnscaledTime();
// Seconds since start on the device's steady clock, which also runs in the background.
double RealTime();
int64_t FrameCount();

// 0 is legal: updates still run, with a delta of 0.
float Scale();
void SetScale(float scale);

// For the frame loop.
void BeginFrame(float seconds);

}  // namespace Engine::Time
