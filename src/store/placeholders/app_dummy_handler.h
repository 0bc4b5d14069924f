/*
 * Declares a singleton handler with no start-up work of its own: Init is empty, and the device id
 * and the price are fixed strings. The requests that take callbacks are defined elsewhere, and so
 * are the ones that open a link or a page.
 */
#pragma once

#include "framework/core/singleton.h"
#include "store/app/app_handler.h"

namespace Pellix {

// Answers every request at once and successfully, without a store. The game uses only its contact link.
class AppDummyHandler : public Singleton<AppDummyHandler>, public AppHandlerBase {
public:
    void Init() override {}
    void RequestStoreReview() override;
    void FeedBack() override;
    void PurchaseInApp(const std::string& skuId, TextCallback succCallback, TextCallback failCallback) override;
    void RestoredPurchase(SkusCallback succCallback, TextCallback failCallback) override;
    void QueryCdKey(const std::string& cdKey, TextCallback queryCdKeyCallback) override;
    void ActivateCdKey(const std::string& userid, const std::string& cdKey,
                       TextCallback activateCdKeyCallback) override;
    // The same text on each device, so it cannot tell two players apart.
    std::string GetDeviceId() override { return "test"; }
    void ShowQQ() override;

    void ShowDiscord() const;
    void OpenStore_WriteReview(const std::string& appId) const;
    std::string GetPriceById(const std::string& /*skuId*/) const { return "CS 2.99"; }
    void GetRegion(const TextCallback& getRegionCallback) const;
};

}  // namespace Pellix
