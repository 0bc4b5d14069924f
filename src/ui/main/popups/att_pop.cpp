#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Explains the system's tracking question before it is asked. Back does not dismiss it.
class PellixAttPop : public PellixUIBasePage {
    void OnCreate() override {
        btnOk->OnClick(this, &PellixAttPop::OnOkClicked);
        btnClose->OnClick(this, &PellixAttPop::OnClose);
    }
    void OnOkClicked() { OnCloseClick(); }

    Ref<Button> btnOk, btnClose;
    FIELDS(btnOk, btnClose);
};

REGISTER_COMPONENT(PellixAttPop);

}  // namespace Pellix
