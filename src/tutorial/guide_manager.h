#pragma once

#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// The mask that leaves a hole over what the player should tap.
class PellixGuideManager : public Singleton<PellixGuideManager> {
public:
    void Init();
};

}  // namespace Pellix
