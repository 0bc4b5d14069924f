#pragma once

#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixSingleFacilityController;

// Builds and upgrades a single facility.
// TODO(#12): the whole page.
class PellixSingleFacilityUpgradePage : public PellixUIBasePage {
public:
    void SetInfo(int /*facilityId*/, Ref<PellixSingleFacilityController> /*building*/) {}
};

}  // namespace Pellix
