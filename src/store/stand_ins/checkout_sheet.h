#pragma once

#include "engine/ui/forward.h"
#include "store/stand_ins/service_screen.h"

namespace Pellix {

// The test store's till: the product, its price, Buy and Cancel.
class CheckoutSheet : public ServiceScreen {
public:
    void Show(const std::string& sku, std::function<void(bool bought)> onAnswer);

private:
    Ref<Text> textProduct, textPrice;
    Ref<Button> btnBuy, btnCancel;
    FIELDS(textProduct, textPrice, btnBuy, btnCancel);
};

}  // namespace Pellix
