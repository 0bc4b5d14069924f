#pragma once

#include "engine/ui/controls/recycling_list.h"
#include "framework/core/messenger.h"

namespace Pellix {

class PellixShopPage;

// The shop's sections, from top to bottom.
NAMED_ENUM(ShopPageId, GachaBox, DiscountMovie, DailyPack, SeasonPass, Assistant, Cash, Diamond);

// A row of the shop's list.
struct PellixShopPagePaneData {
    Template prefab;
    float cellHeight = 90;
    ShopPageId shopPageId{};
    std::string iapId;
};

// The base of every cell in the shop. A cell may hold further cells, which are filled along with it.
class PellixShopPagePaneCellItem : public CellView {
public:
    void SetData(PellixShopPagePaneData data);
    void RefreshCellView() override { SetData(row); }
    virtual void UpdateStates() {}

protected:
    // Whenever that event comes while the cell is shown; a hidden cell is filled again before it shows.
    template <class... Args>
    void RefreshOn(std::string_view event) {
        Messenger<Args...>::AddListener(event, this, &PellixShopPagePaneCellItem::RefreshIfShown);
    }
    // None before the shop's first opening.
    static Ref<PellixShopPage> Shop();

    PellixShopPagePaneData row;

private:
    void RefreshIfShown();
};

}  // namespace Pellix
