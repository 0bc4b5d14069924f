#pragma once

#include <string>
#include <vector>

#include "data/save/record_enums.h"
#include "engine/core/fields.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/core/scriptable_object_singleton.h"

namespace PellixQuenby {

// The shop's prices, timers and allowances, from content/settings/store_config.xml.
class PellixStoreConfig : public ScriptableObjectSingleton<PellixStoreConfig> {
public:
    using KeyType = PellixQuenby::KeyType;

    struct GachaBox {
        GachaBoxType gachaBoxType{};
        int diamond = 0;
        KeyType keyType{};
        int goldCoin = 0;
        FIELDS(gachaBoxType, diamond, keyType, goldCoin);
    };

    // So many game hours of profit for diamonds.
    struct CashBox {
        int cost = 0;
        int minute = 0;
        float discount = 0;
        FIELDS(cost, minute, discount);
    };

    const GachaBox* GetGachaBox(GachaBoxType type) const;
    // The position of the first of mainPageGiftIapIdList that can still be bought, or -1.
    int GetCommendGiftBoxIndex() const;
    bool HasOfflineAssistantNotBuy() const;
    bool HasProfitAssistantNotBuy() const;

    int rankForOnlyOncePack = 18;
    int rankForGiftPack = 20;
    int rankForNoAds = 20;
    int rankForFund = 20;
    int rankForDiyMoviePack = 50;
    int FreeBoxCount = 6;
    int RefreshOpenBoxCd = 180;  // minutes
    int FreeBoxCd = 120;         // minutes

    // The shop window. Its lists go by quality: B, A, S.
    std::vector<int> ShopwindowCosts{100, 300, 1000};
    std::vector<int> ShopwindowDiscountCosts{40, 100, 300};
    std::vector<float> ShopwindowDiscounts{60, 67, 70};
    std::vector<Sprite> imageBgs, imageBgGlows;
    int ShopwindowDiscountRefreshTotalCount = 3;
    int ShopwindowRefreshCd = 6;  // hours
    int ShopwindowAdRefreshTotalCount = 5;

    int FundTotalDiamond = 9600;
    std::vector<std::string> mainPageGiftIapIdList{"BeginnerPack", "RichPack", "BusinessPack", "RoyalPack"};
    std::vector<GachaBox> GahcaBoxes;
    std::vector<CashBox> CashBoxes;

    // What may pop up after an upgrade. The levels are ratings.
    int PopupGiftLevel = 0;
    std::vector<std::string> PopupGiftList0, PopupGiftList1;
    int PopupRateLevel = 0;
    int PopupRateMaxCount = 0;
    int needPopupRateCount = 0;

    FIELDS(rankForOnlyOncePack, rankForGiftPack, rankForNoAds, rankForFund, rankForDiyMoviePack, FreeBoxCount,
           RefreshOpenBoxCd, FreeBoxCd, ShopwindowCosts, ShopwindowDiscountCosts, ShopwindowDiscounts, imageBgs,
           imageBgGlows, ShopwindowDiscountRefreshTotalCount, ShopwindowRefreshCd, ShopwindowAdRefreshTotalCount,
           FundTotalDiamond, mainPageGiftIapIdList, GahcaBoxes, CashBoxes, PopupGiftLevel, PopupGiftList0,
           PopupGiftList1, PopupRateLevel, PopupRateMaxCount, needPopupRateCount);
};

}  // namespace PellixQuenby
