/*
 * Fills a purchase dialog for one product and turns its two buttons into a single yes or no, which
 * the base class passes to the caller as the sheet closes.
 */
#include "store/stand_ins/checkout_sheet.h"

#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "framework/core/app_config.h"
#include "store/purchases/iap_manager.h"

namespace Pellix {

REGISTER_COMPONENT(CheckoutSheet);

void CheckoutSheet::Show(const std::string& sku, std::function<void(bool)> onAnswer) {
    textProduct->SetText(AppConfig::Instance()->GetIAPDesc(sku));
    // Prices go by product id, so the SKU is translated first.
    textPrice->SetText(PellixIAPManager::GetPriceStr(AppConfig::Instance()->GetIdbySKU(sku)));
    btnBuy->OnClick(this, [this] { Finish(true); });
    btnCancel->OnClick(this, [this] { Finish(false); });
    Open(std::move(onAnswer));
}

}  // namespace Pellix
