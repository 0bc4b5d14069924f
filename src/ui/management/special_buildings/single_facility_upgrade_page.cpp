#include "ui/management/special_buildings/single_facility_upgrade_page.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#12): everything in this file.
REGISTER_COMPONENT(PellixSingleFacilityUpgradePage);

void PellixSingleFacilityUpgradePage::SetInfo(int /*facilityId*/, Ref<PellixSingleFacilityController> /*building*/) {}

}  // namespace Pellix
