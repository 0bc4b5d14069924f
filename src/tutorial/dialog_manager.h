#pragma once

#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// The tutorial's dialog box.
class PellixDialogManager : public Singleton<PellixDialogManager> {
public:
    void Init();
};

}  // namespace Pellix
