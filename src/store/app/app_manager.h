#pragma once

#include <memory>

#include "store/app/app_handler.h"

namespace PellixQuenby {
class RecordData;
}

namespace Pellix {

// The one door to the app's platform. Until a handler is installed, everything here does nothing.
class AppManager {
public:
    static void Init();

    static void ExitGame();
    static void RequestStoreReview();
    static void FeedBack();
    static void ShowQQ();
    static void PurchaseInApp(const std::string& skuId, TextCallback succCallback, TextCallback failCallback);
    static void RestoredPurchase(SkusCallback succCallback, TextCallback failCallback);
    static void QueryCdKey(const std::string& cdKey, TextCallback queryCdKeyCallback);
    static void ActivateCdKey(const std::string& userid, const std::string& cdKey, TextCallback activateCdKeyCallback);
    static std::string GetDeviceId();

    static bool IsStoreReviewed();
    static void SetIsStoreReviewed(bool reviewed);

    // The record from the cloud, held while the player chooses between it and the local one.
    static inline std::shared_ptr<RecordData> cachedStorage;
};

}  // namespace Pellix
