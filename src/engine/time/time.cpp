/*
 * Keeps the frame's clocks in plain globals that BeginFrame advances once per call; the getters
 * just read them, except RealTime, which asks the device.
 */
#include "engine/time/time.h"

#include "engine/core/device.h"

namespace Engine::Time {
namespace {

float scale = 1, delta = 0, unscaledDelta = 0;
double gameTime = 0, unscaledTime = 0;
int64_t frameCount = 0;

}  // namespace

float Delta() { return delta; }
float UnscaledDelta() { return unscaledDelta; }
double GameTime() { return gameTime; }
double UnscaledTime() { return unscaledTime; }
double RealTime() { return Device::Current().Uptime(); }
int64_t FrameCount() { return frameCount; }
float Scale() { return scale; }
void SetScale(float value) { scale = std::max(value, 0.0f); }

void BeginFrame(float seconds) {
    ++frameCount;
    unscaledDelta = seconds;
    // The cap comes before the scale: half a second at scale 2 gives a delta of about 0.67.
    delta = std::min(seconds, kMaxDelta) * scale;
    unscaledTime += unscaledDelta;
    gameTime += delta;
}

}  // namespace Engine::Time
