#include "ui/management/building/district_build_page.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#10): everything in this file.
REGISTER_COMPONENT(PellixDistrictBuildPage);

void PellixDistrictBuildPage::Init(Ref<PellixDistrictController> /*district*/) {}

}  // namespace Pellix
