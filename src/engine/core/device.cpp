/*
 * Gives out the installed device, or a simulated one that is built on first use.
 */
#include "engine/core/device.h"

#include "engine/core/log.h"
#include "engine/time/date_time.h"

namespace Engine {
namespace {

Device* installed = nullptr;

}  // namespace

Device& Device::Current() {
    static Device simulated;
    return installed ? *installed : simulated;
}

void Device::Install(Device* device) { installed = device; }

// Quit only sets the flag and the exit code, so this returns to its caller.
void Device::Fail(const std::string& message) {
    Log::Error(message);
    Quit(1);
}

void Device::Advance(double seconds) {
    uptime += seconds;
    unixTicks += TimeSpan::FromSeconds(seconds).ticks;
}

}  // namespace Engine
