/*
 * Sells items through a checkout screen and reports to a single receiver by messages posted to the
 * outbox. A paid order is stored as open before its success is sent, and stays so until
 * FinishOrder removes it. Connect sends the open orders again, so a purchase cut short by quitting
 * is not lost. Redeem codes take a path of their own, with their own lag.
 */
#include "services/local/local_store.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <sstream>

namespace Services {
namespace {

constexpr const char* kOpenOrdersKey = "store/open-orders";  // one "SKU#order id" a line
constexpr const char* kOrderCountKey = "store/order-count";

}  // namespace

LocalStore::LocalStore(Engine::KeyValueStore& records, Outbox& outbox, const Outages& outages, Screens& screens,
                       std::string customerId)
    : records(records),
      outbox(outbox),
      outages(outages),
      screens(screens),
      customerId(std::move(customerId)),
      codes(records, outages) {}

void LocalStore::Connect(Receiver newReceiver) {
    receiver = std::move(newReceiver);
    // The receiver may get an order it has seen before, if that was never finished.
    for (const std::string& order : OpenOrders()) Send(kPurchaseCompleted, order);
}

void LocalStore::PurchaseInApp(const std::string& sku) {
    if (outages.store) return Send(kPurchaseFailed, "SERVICE_UNAVAILABLE");
    // An item without a price cannot be bought, and no checkout opens for it.
    if (!screens.PriceOf(sku)) return Send(kPurchaseFailed, "ITEM_UNAVAILABLE");
    screens.ShowCheckout(sku, [this, sku](bool bought) { bought ? Pay(sku) : Send(kPurchaseFailed, "USER_CANCELED"); });
}

void LocalStore::Pay(const std::string& sku) {
    // Without a stored count the first order is number 1, so "gems" bought by customer "abc"
    // becomes "gems#GPA.abc-0001".
    const auto number = std::strtoul(records.Get(kOrderCountKey).value_or("0").c_str(), nullptr, 10) + 1;
    const std::string order = fmt::format("{}#GPA.{}-{:04}", sku, customerId, number);
    // Both go into one write, so that the count and the open order are stored together and a
    // number is not given out twice.
    const std::array<Engine::KeyValueStore::Change, 2> changes{{
        {kOrderCountKey, std::to_string(number)},
        {kOpenOrdersKey, records.Get(kOpenOrdersKey).value_or("") + order + '\n'},
    }};
    // The outage is checked again, as it may have begun while the checkout was open.
    if (outages.store || !records.Write(changes)) return Send(kPurchaseFailed, "SERVICE_UNAVAILABLE");
    Send(kPurchaseCompleted, order);
}

void LocalStore::FinishOrder(const std::string& orderId) {
    std::string stillOpen;
    // The '#' makes the whole id count, so finishing "1" does not close an order that merely ends
    // in 1. An unknown id leaves the list as it was.
    for (const std::string& order : OpenOrders())
        if (!order.ends_with('#' + orderId)) stillOpen += order + '\n';
    records.Set(kOpenOrdersKey, stillOpen);
}

std::string LocalStore::GetPriceById(const std::string& sku) {
    // An unknown item is shown as "USD 0".
    return fmt::format("USD {}", screens.PriceOf(sku).value_or(0));
}

void LocalStore::QueryCdKey(const std::string& code) {
    // The answer is worked out now and only its delivery is delayed, unlike in ActivateCdKey.
    outbox.Post(outages.redeemLag,
                [this, answer = codes.Query(code)] { receiver(std::string(kQueryCdKeyFinish), answer); });
}

void LocalStore::ActivateCdKey(const std::string& userId, const std::string& code) {
    // The code is spent only as its reply arrives, so that quitting in between does not lose it.
    outbox.Post(outages.redeemLag,
                [this, userId, code] { receiver(std::string(kActivateCdKey), codes.Activate(userId, code)); });
}

void LocalStore::Send(std::string_view message, std::string text) {
    // The text is moved into the callback, but the message is kept as a view, so it must point to
    // characters that last until delivery, such as a constant's.
    outbox.Post(outages.storeLag, [this, message, text = std::move(text)] { receiver(std::string(message), text); });
}

std::vector<std::string> LocalStore::OpenOrders() const {
    std::vector<std::string> orders;
    std::istringstream lines(records.Get(kOpenOrdersKey).value_or(""));
    for (std::string line; std::getline(lines, line);) orders.push_back(line);
    return orders;
}

}  // namespace Services
