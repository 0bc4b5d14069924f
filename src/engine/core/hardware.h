#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace Engine {

// What the platform has found out about the machine, for the debug console. What it cannot tell stays empty or 0.
struct Hardware {
    static Hardware& Current() {
        static Hardware hardware;
        return hardware;
    }

    std::string deviceName, deviceType, processor;
    int memoryMb = 0;
    std::string graphicsName, graphicsType, graphicsVersion, graphicsVendor;
    int graphicsMemoryMb = 0, graphicsId = 0, graphicsVendorId = 0;
    float dotsPerInch = 0;
    Vec2i displaySize;
    Callback<> toggleFullScreen;
};

}  // namespace Engine
