#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// TODO(#11): the bodies.
NAMED_ENUM(ShopPageId, GachaBox, DiscountMovie, DailyPack, SeasonPass, Assistant, Cash, Diamond);

class PellixShopPage : public PellixUIBasePage {
public:
    void SetChildPos(ShopPageId) {}
    void SetOpenFromPage(std::string from) { pageFrom = std::move(from); }
    std::string pageFrom;
};

}  // namespace Pellix
