#pragma once

#include "framework/ui/ui_base_page.h"
#include "store/purchases/cd_key_json.h"

namespace Pellix {

// Lists what a redeem code has granted.
class PellixRedeemCodeRewardPage : public PellixUIBasePage {
public:
    void SetReward(const CdKeyContentJsonInfo& content);

private:
    void OnCreate() override;

    Ref<Button> btnOk, btnClose;
    Ref<Text> text;
    FIELDS(btnOk, btnClose, text);
};

}  // namespace Pellix
