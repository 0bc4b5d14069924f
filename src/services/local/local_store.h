#pragma once

#include "engine/storage/key_value_store.h"
#include "services/local/local_redeem_codes.h"
#include "services/local/outbox.h"
#include "services/local/screens.h"
#include "services/store_bridge.h"

#include <vector>

namespace Services {

// A test store that charges nothing. A paid order is kept, and sent again at each start, until it is finished.
class LocalStore final : public StoreBridge {
public:
    LocalStore(Engine::KeyValueStore& records, Outbox& outbox, const Outages& outages, Screens& screens,
               std::string customerId);

    void Connect(Receiver receiver) override;
    void PurchaseInApp(const std::string& sku) override;
    void FinishOrder(const std::string& orderId) override;
    std::string GetPriceById(const std::string& sku) override;
    void QueryCdKey(const std::string& code) override;
    void ActivateCdKey(const std::string& userId, const std::string& code) override;
    void HideLogo() override {}  // A desktop window has no launch logo.

private:
    void Pay(const std::string& sku);
    void Send(std::string_view message, std::string text);
    std::vector<std::string> OpenOrders() const;

    Engine::KeyValueStore& records;
    Outbox& outbox;
    const Outages& outages;
    Screens& screens;
    std::string customerId;
    LocalRedeemCodes codes;
    Receiver receiver;
};

}  // namespace Services
