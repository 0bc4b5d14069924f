#include "ui/management/building/facility_refit_page.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#10): everything in this file.
REGISTER_COMPONENT(PellixFacilityRefitPage);

void PellixFacilityRefitPage::Init(Ref<PellixDistrictController> /*district*/, bool /*fromJump*/) {}

}  // namespace Pellix
