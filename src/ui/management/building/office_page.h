#pragma once

#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixDistrictController;

// Upgrades the office, which caps the cash.
// TODO(#10): the whole page.
class PellixOfficePage : public PellixUIBasePage {
public:
    void Init(Ref<PellixDistrictController> /*district*/) {}
};

}  // namespace Pellix
