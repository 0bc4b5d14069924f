#pragma once

#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// Flies rewards to their counters.
class PellixFlyItemManager : public Singleton<PellixFlyItemManager> {
public:
    void Init();
};

}  // namespace Pellix
