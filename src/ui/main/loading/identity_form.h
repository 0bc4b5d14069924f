#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

// The loading screen's real-name check and age notice, for markets that ask for them. It gates nothing, and what is
// typed into it is neither stored nor logged.
class IdentityForm : public Component {
public:
    // Two to six ideographs or middle dots.
    static bool checkSmrzName(std::string_view name);
    // An 18-character resident identity number: region, birth date and check digit.
    static bool checkSfz(std::string_view cid);

    void OnShowShiMing();
    void OnCloseShiMing();
    void OnShiMingZhi();
    void OnShowShiLing();
    void OnCloseShiLing();
    void OnEnterGameBtnClick();

private:
    Ref<InputField> inputFieldName, inputFieldIdNumber;
    Ref<GameObject> panelShiMingRenZheng, panelShiLingTiShi;
    FIELDS(inputFieldName, inputFieldIdNumber, panelShiMingRenZheng, panelShiLingTiShi);
};

}  // namespace Pellix
