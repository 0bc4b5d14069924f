#pragma once

#include "engine/core/callback.h"

#include <string>
#include <string_view>

namespace Services {

// The app's native side: purchases and redeem codes. It answers with named messages of one text each.
class StoreBridge {
public:
    static constexpr std::string_view kPurchaseCompleted = "OnPurchaseCompleted";  // SKU#order id
    static constexpr std::string_view kPurchaseFailed = "OnPurchaseFailed";        // the store's state
    static constexpr std::string_view kPurchaseVerifyFinish = "OnPurchaseVerifyFinish";
    static constexpr std::string_view kQueryCdKeyFinish = "OnQueryCdKeyFinish";
    static constexpr std::string_view kActivateCdKey = "OnActivateCdKey";
    static constexpr std::string_view kGetRegion = "OnGetRegion";

    using Receiver = Engine::Callback<const std::string& /*message*/, const std::string& /*text*/>;

    virtual ~StoreBridge() = default;

    // Names who gets the messages. Orders that were paid and never finished are sent to it again.
    virtual void Connect(Receiver receiver) = 0;

    // Answered by exactly one of kPurchaseCompleted and kPurchaseFailed.
    virtual void PurchaseInApp(const std::string& sku) = 0;

    // Tells the store that the order's goods are safely saved.
    virtual void FinishOrder(const std::string& orderId) = 0;

    // A currency code, one blank and the amount: "USD 4.99".
    virtual std::string GetPriceById(const std::string& sku) = 0;

    virtual void QueryCdKey(const std::string& code) = 0;
    virtual void ActivateCdKey(const std::string& userId, const std::string& code) = 0;

    virtual void HideLogo() = 0;
};

}  // namespace Services
