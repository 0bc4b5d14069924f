#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"
#include "framework/namespaces.h"

namespace Pellix {

// Makes the links in its object's text work.
class PellixLinkOpener : public Component, public ClickHandler {
public:
    // Gets the tapped link's index. Without it, a link's id is opened as an address.
    void setCallBack(Callback<int> callback) { onLinkClicked = std::move(callback); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Callback<int> onLinkClicked;
};

}  // namespace Pellix
