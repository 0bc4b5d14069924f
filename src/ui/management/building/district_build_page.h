#pragma once

#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixDistrictController;

// Builds a district, or shows how its construction is going.
// TODO(#10): the whole page.
class PellixDistrictBuildPage : public PellixUIBasePage {
public:
    void Init(Ref<PellixDistrictController> /*district*/) {}
};

}  // namespace Pellix
