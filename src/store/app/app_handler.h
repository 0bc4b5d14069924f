#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "framework/namespaces.h"

namespace Pellix {

using TextCallback = Callback<const std::string&>;
using SkusCallback = Callback<const std::vector<std::string>&>;

// What the app needs of its platform: quitting, reviews, feedback, purchases and redeem codes.
class IAppHandler {
public:
    virtual ~IAppHandler() = default;

    virtual void Init() = 0;
    virtual void ExitGame() = 0;
    virtual void RequestStoreReview() = 0;
    virtual void FeedBack() = 0;
    // Success passes the SKU, failure the store's state.
    virtual void PurchaseInApp(const std::string& skuId, TextCallback succCallback, TextCallback failCallback) = 0;
    virtual void RestoredPurchase(SkusCallback succCallback, TextCallback failCallback) = 0;
    // Both pass the service's JSON reply.
    virtual void QueryCdKey(const std::string& cdKey, TextCallback queryCdKeyCallback) = 0;
    virtual void ActivateCdKey(const std::string& userid, const std::string& cdKey,
                               TextCallback activateCdKeyCallback) = 0;
    virtual std::string GetDeviceId() = 0;
    virtual void ShowQQ() = 0;
};

// What both handlers answer alike.
class AppHandlerBase : public IAppHandler {
public:
    void ExitGame() override;

    std::string GetAppName() const;
    std::string GetChannelName() const;
    void ShowUserProtocol() const;
    void ShowPrivacyPolicy() const;

    // There are no remote values, so these answer the default.
    std::string GetString(const std::string& /*key*/, std::string fallback) const { return fallback; }
    int GetInt(const std::string& /*key*/, int fallback) const { return fallback; }
    float GetFloat(const std::string& /*key*/, float fallback) const { return fallback; }
    bool GetBool(const std::string& /*key*/, bool fallback) const { return fallback; }
};

}  // namespace Pellix
