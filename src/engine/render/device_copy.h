#pragma once

#include <memory>

namespace Engine {

// What the platform keeps on the graphics device for a texture or a mesh. It dies with its original.
struct DeviceCopy {
    virtual ~DeviceCopy() = default;
};

}  // namespace Engine
