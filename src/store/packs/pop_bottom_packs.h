#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixPellixShopPagePacks;

// A strip under a pop-up, with the first big pack still on sale and a way to the shop.
class PellixPopBottomPacks : public Component {
public:
    // Hides the strip when all the packs are sold.
    void UpdateStates();

    // For the pop-up to set.
    Callback<> onGoClick;

private:
    void OnCreate() override;
    // -1 for none.
    int CheckShowIndex() const;

    Ref<Button> btnGo;
    // A view for each product, in the order that they are offered.
    std::vector<Ref<PellixPellixShopPagePacks>> items;
    std::vector<std::string> iapIdList;
    FIELDS(btnGo, items, iapIdList);
};

}  // namespace Pellix
