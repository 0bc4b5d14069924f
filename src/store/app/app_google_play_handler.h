#pragma once

#include "framework/core/singleton.h"
#include "store/app/app_handler.h"

namespace Pellix {

// Talks to the app's native side. Each kind of request keeps one callback: a new request replaces the open one.
class AppGooglePlayHandler : public Singleton<AppGooglePlayHandler>, public AppHandlerBase {
public:
    void Init() override;
    void ExitGame() override;
    void RequestStoreReview() override;
    void FeedBack() override;
    void PurchaseInApp(const std::string& skuId, TextCallback onSuccess, TextCallback onFailure) override;
    // This store restores nothing, and never answers.
    void RestoredPurchase(SkusCallback /*succCallback*/, TextCallback /*failCallback*/) override {}
    void QueryCdKey(const std::string& cdKey, TextCallback callback) override;
    void ActivateCdKey(const std::string& userid, const std::string& cdKey, TextCallback callback) override;
    std::string GetDeviceId() override;
    void ShowQQ() override {}

    std::string GetPriceById(const std::string& skuId) const;
    void GetRegion(TextCallback callback);

    // Everything that the native side says arrives here.
    void OnMessage(const std::string& message, const std::string& text);

private:
    struct Order {
        std::string sku, id;
    };

    void OnUpdate() override;
    void OnPurchaseCompleted(const std::string& text);
    void OnPurchaseFailed(const std::string& state);
    TextCallback TakeSuccessCallback();
    void Fulfil(const Order& order, const TextCallback& grant);
    void ReportPurchase(const Order& order) const;

    TextCallback succCallback, failCallback, queryCdKeyCallback, activateCdKeyCallback, getRegionCallback;
    // Paid orders that no page waits for, as after a restart. They are granted once a cinema has loaded.
    std::vector<Order> unclaimedOrders;
};

}  // namespace Pellix
