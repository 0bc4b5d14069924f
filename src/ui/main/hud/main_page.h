#pragma once

#include "framework/namespaces.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// The buttons and offers around the cinema.
// TODO(#9): the whole page.
class PellixMainPage : public PellixUIBasePage {
public:
    void ShowTaskFinger() {}
    void HideTaskFinger() {}
    void SetBtnState(std::string_view, bool) {}

    double pageOpenTime = 0;
};

}  // namespace Pellix
