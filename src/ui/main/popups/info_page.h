#pragma once

#include <string_view>

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// A title and a text: its template's own, unless whoever opens it sets others.
class PellixInfoPage : public PellixUIBasePage {
public:
    void SetTitle(std::string_view title);
    void SetDesc(std::string_view desc);

private:
    void OnCreate() override;

    Ref<Button> btnClose, btnCloseBg;
    Ref<Text> text, textTitle;
    FIELDS(btnClose, btnCloseBg, text, textTitle);
};

}  // namespace Pellix
