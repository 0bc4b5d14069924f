#pragma once

#include <optional>

#include "framework/core/singleton.h"
#include "store/app/app_handler.h"
#include "store/purchases/cd_key_json.h"

namespace Pellix {

// Turns the game's product ids into store purchases, and the store's answers and redeem codes into goods.
class PellixIAPManager : public Singleton<PellixIAPManager> {
public:
    // Success passes the product's id, after the grant; failure passes the store's state.
    // A request replaces an open one's callbacks, and is ignored within a second of a grant.
    void Purchase(const std::string& id, TextCallback onSuccess = {}, TextCallback onFailure = {});
    static std::string GetPriceStr(const std::string& id);
    void RestoredPurchase();
    void UseCdKey(const std::string& code, Callback<> callback = {});

    // The store's answers.
    void OnPurchaseSucc(const std::string& skuId);
    void OnPurchaseFailed(const std::string& stateStr);
    void OnPurchaseRestoreSucc(const std::vector<std::string>& skus);
    void OnPurchaseRestoreFailed(const std::string& stateStr);
    void OnQueryCdKey(const std::string& jsonStr);
    void OnActivateCdKey(const std::string& jsonStr);

private:
    void ActivateCdKey(const std::string& userid, const std::string& code);
    void GrantCdKey(const CdKeyContentJsonInfo& content);
    static void ShowCdKeyError(int code);

    TextCallback succCallback, failCallback;
    double timerlastPurchased = 0;
    Callback<> cdKeyCallback;
    std::string cdKey;
    std::optional<CdKeyContentJsonInfo> cdKeyContent;
};

}  // namespace Pellix
