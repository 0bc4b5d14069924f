#pragma once

#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixDistrictController;

// Upgrades a district's facilities.
// TODO(#10): the whole page.
class PellixFacilityRefitPage : public PellixUIBasePage {
public:
    void Init(Ref<PellixDistrictController> /*district*/, bool /*fromJump*/) {}
    void SelectFacility(int /*index*/) {}
    void SelectItem(int /*index*/) {}
    void CloseSelf(bool /*show*/) {}
};

}  // namespace Pellix
