#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Asks a player who seems happy for a review in the store.
class PellixRatePage : public PellixUIBasePage {
public:
    void OnRateClick();
    void OnFeedBackClick();

private:
    void OnCreate() override;

    Ref<Button> btnRate, btnFeedBack, btnClose;
    FIELDS(btnRate, btnFeedBack, btnClose);
};

}  // namespace Pellix
