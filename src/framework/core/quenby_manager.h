#pragma once

#include "framework/namespaces.h"

namespace PellixQuenby {

// Brings the kit's services up in their fixed order.
class QuenbyManager {
public:
    // What runs on the device alone.
    static void PreInit();
    // The outside services.
    static void PostInit();
    // Where a platform that has one would ask for the tracking permission.
    static void CheckATTStatus() {}

    static inline bool IsInitialized = false;
};

}  // namespace PellixQuenby
