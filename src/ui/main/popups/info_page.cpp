/*
 * Shows a popup whose title and body can be set from outside, and which either of its two buttons
 * closes.
 */
#include "ui/main/popups/info_page.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"

namespace Pellix {

REGISTER_COMPONENT(PellixInfoPage);

void PellixInfoPage::OnCreate() {
    CloseWith(btnClose, Sparkle::Yes);
    CloseWith(btnCloseBg);
}

void PellixInfoPage::SetTitle(std::string_view title) { textTitle->SetText(title); }
void PellixInfoPage::SetDesc(std::string_view desc) { text->SetText(desc); }

}  // namespace Pellix
