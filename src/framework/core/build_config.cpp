/*
 * Decides whether debug behaviour is on, and drops MLog messages when it is not.
 */
#include "framework/core/build_config.h"

#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/core/log.h"

namespace PellixQuenby {

// Without a settings asset only the device's flag counts.
bool BuildConfig::IsDebug() { return Device::Current().isDebugBuild || (Instance() && Instance()->Debug); }

void MLog::Log(std::string_view tag, std::string_view message) {
    if (BuildConfig::IsDebug()) Log::Info(fmt::format("{} {}", tag, message));
}

}  // namespace PellixQuenby
