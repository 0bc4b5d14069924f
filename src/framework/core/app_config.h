/*
 * Holds the app's settings as plain fields filled from a settings asset, and looks products up by
 * id or by SKU. The getters share one linear search, and each returns a copy of a single field of
 * the entry found.
 */
#pragma once

#include "framework/core/scriptable_object_singleton.h"

namespace PellixQuenby {

// The app's identity in the store, its contacts and what it sells.
class AppConfig : public ScriptableObjectSingleton<AppConfig> {
public:
    struct IAPInfo {
        std::string IAPId;
        std::string inAppSKU;
        float price = 0;
        std::string desc;
        // A new member must be listed here too, or the asset can't fill it.
        FIELDS(IAPId, inAppSKU, price, desc);
    };

    // An unknown product gives "" or 0.
    std::string GetSKUbyId(std::string_view id) const { return Find(&IAPInfo::IAPId, id).inAppSKU; }
    std::string GetIdbySKU(std::string_view sku) const { return Find(&IAPInfo::inAppSKU, sku).IAPId; }
    float GetIAPDefaultPrice(std::string_view id) const { return Find(&IAPInfo::IAPId, id).price; }
    float GetSkuDefaultPrice(std::string_view sku) const { return Find(&IAPInfo::inAppSKU, sku).price; }
    // Takes the SKU, unlike GetIAPDefaultPrice, which takes the id.
    std::string GetIAPDesc(std::string_view sku) const { return Find(&IAPInfo::inAppSKU, sku).desc; }

    std::string packageName;
    std::string Version = "1.0.0";
    int BundleVersionCode = 100;
    std::string StoreAppId;
    std::string AppName = "MyGame";
    std::string CompanyName;
    std::string ProtocolURL, PrivacyURL, GDPRMail;
    std::string QQ = "联系我", Discord = "联系我";
    std::string SocialAppId, AttributionAppId, AppKey;
    std::vector<IAPInfo> IAPInfos;
    FIELDS(packageName, Version, BundleVersionCode, StoreAppId, AppName, CompanyName, ProtocolURL, PrivacyURL, GDPRMail,
           QQ, Discord, SocialAppId, AttributionAppId, AppKey, IAPInfos);

private:
    // The member pointer picks which field is compared. With duplicates the first entry wins. The
    // result is a copy, so a miss can give a default entry, whose empty strings and price of 0
    // reach the caller.
    IAPInfo Find(std::string IAPInfo::* key, std::string_view value) const {
        const auto found = std::ranges::find(IAPInfos, value, key);
        return found == IAPInfos.end() ? IAPInfo{} : *found;
    }
};

}  // namespace PellixQuenby
