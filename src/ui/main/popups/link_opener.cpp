/*
 * Turns a click on a link in the object's text into a callback with its index, or opens the link's
 * id when no callback is set.
 */
#include "ui/main/popups/link_opener.h"

#include "engine/core/device.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"

namespace Pellix {

REGISTER_COMPONENT(PellixLinkOpener);

void PellixLinkOpener::OnCreate() { GetComponent<Text>()->SetRaycastTarget(true); }

void PellixLinkOpener::OnPointerClick(const PointerEvent& event) {
    const Ref<Text> text = GetComponent<Text>();
    const int link = text->FindLink(event.position);
    // A negative index means that no link was hit.
    if (link < 0) return;
    if (onLinkClicked)
        onLinkClicked(link);
    else
        Device::Current().OpenUrl(text->LinkId(link));
}

}  // namespace Pellix
