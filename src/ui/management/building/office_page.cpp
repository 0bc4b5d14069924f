#include "ui/management/building/office_page.h"

#include "engine/scene/registry.h"

namespace Pellix {

// TODO(#10): everything in this file.
REGISTER_COMPONENT(PellixOfficePage);

void PellixOfficePage::Init(Ref<PellixDistrictController> /*district*/) {}

}  // namespace Pellix
