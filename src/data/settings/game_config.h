#pragma once

#include <string>
#include <vector>

#include "data/save/record_enums.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "framework/core/scriptable_object_singleton.h"

namespace PellixQuenby {

// A movie that a new player is given, with the room and hour of its show.
struct InitUnlockMovieData {
    int MovieId = 0;
    int ScreeningRoomIndex = 0;
    int Clock = 0;
    FIELDS(MovieId, ScreeningRoomIndex, Clock);
};

// The game's tuning values, from content/settings/game_config.xml.
class GameConfig : public ScriptableObjectSingleton<GameConfig> {
public:
    using UnlockedMovie = PellixQuenby::InitUnlockMovieData;

    struct CameraSetting {
        Vec2 CameraSize;  // smallest, largest
        FIELDS(CameraSize);
    };

    // A video takes reduceTime off a construction that lasts longer than minCostTime.
    struct AccBuildAdInfo {
        int minCostTime = 0;
        int reduceTime = 0;
        FIELDS(minCostTime, reduceTime);
    };

    float RealSecsPerGameHour() const { return GameTimeScale * 60; }
    const CameraSetting& GetCameraSetting(int levelId) const;
    int GetAccBuildAdTime(int costTime) const;
    int MovieMaxLevel() const { return Count(MovieLevelUpRequiredDebrisCount) - 1; }
    int GetActivityArtIndex(int seasonId) const;
    // The most cash that earnings can bring a cinema to. Levels beyond the list have its last entry.
    int GetOfficeMoneyMax(int officeLevel) const;
    std::string GetDiscountStr(float discount) const;
    bool IsIosZHCN() const { return false; }

    // A new game, the clock and the world.
    int InitDiamondCount = 50;
    int InitGoldKeyCount = 1;
    std::vector<UnlockedMovie> InitUnlockMovieData;
    UnlockedMovie NoviceMovieData;
    float GameTimeScale = 0.5f;  // real seconds a game minute
    int GameFingerTaskCount = 0;
    float GameFingerTaskTime = 0;
    std::vector<CameraSetting> CameraSettings;
    int UpCostTimeToDiamond = 3;              // diamonds a minute
    std::vector<FacilityType> ReservoirType;  // where customers wait; the hall first
    int MaxScreeningRoomCount = 12;
    float HotDogProfitPercent = 0.02f;
    float HotDogInterval = 30;

    // Merging and highlights. Materials and shaders go by name.
    std::vector<std::string> MeshLodAssetSuffix{"_Lod"};
    std::vector<std::string> MergeModelMaterials;
    std::vector<std::string> AllowHighlightMesh;
    std::string HighlightMaterial;
    Color HighlightColor{1, 1, 1, 0.5f};
    float HighlightColorAlpha = 0.05f;
    float HighlightInterval = 0.8f;

    // Offers and boosts. Times are in seconds; a ShortCD follows an offer that was turned down.
    int ExCashPopMinCash = 2000;
    int ExBigCashPopRate = 2000;
    float BoostProfitPercent = 100;
    int BoostProfitMaxTime = 3600;
    int BoostProfitAddTime = 600;
    float BoostProfitTipShowTime = 5;
    float BoostProfitTipTotalTime = 8;
    float QuickPassDuration = 60;
    float QuickPassPercent = 0.1f;
    float ADQuickPassCD = 120;
    float ADQuickPassShortCD = 60;
    float ADExCashCD = 60;
    float ADExCashShortCD = 30;
    float ADExCashMax = 1800000;
    float ADExCustomerCD = 100;
    float ADExCustomerShortCD = 60;
    float ADExCustomerReadyTime = 20;
    Vec2 ADExCustomerRange{0.2f, 0.35f};
    float CashDiscountDuration = 120;
    float CashDiscountPercent = 0.15f;
    float ADCashDiscountCD = 60;
    float ADCashDiscountShortCD = 30;
    float ADExGachaBoxCD = 60;
    float ADExGachaBoxShortCD = 30;
    int ADAccBuildCD = 30;
    int ADAccBuildTotalCount = 3;
    std::vector<AccBuildAdInfo> ADAccBuildInfos;
    float ADAutoCollectStarDuration = 600;
    float ADAutoCollectStarCD = 720;
    float ADAutoCollectStarShortCD = 120;

    // Audiences and offline earnings.
    Vec3 KN{1.061f, 7.584f, 0.133f};  // the seat budget's curve
    std::vector<std::string> TipsIdts;
    int OffLineSetTime = 1;  // minutes
    float OfflineCashRatioB1 = 1.05f;
    int OfflineCashDiamond = 30;
    float OfflineCashAdRatio = 1.5f;
    float OfflineCashDiamondRatio = 2;

    // Screening rooms. The times are minutes of the game hour.
    int MovieLineUpStartTime = 30;
    int MovieLineUpStart2Time = 33;
    int MovieLineUpEndTime = 40;
    int LastMovieEndTime = 50;
    int CustomerGetInTime = 55;
    int MovieStartTime = 0;
    float CustomerGetInSpeed = 6;
    int ScreeningRoomMaxSeatCount = 20;
    int ScreeningRoomCrowdStateParam = 2;
    Vec2 ScreeningRoomPerfectRange{-5, 5};
    std::vector<std::string> ScreeningRoom3DModels;  // template addresses, by room index - 1

    // Movies.
    float EliteBuff = 2;
    std::vector<int> MovieLevelUpRequiredDebrisCount;  // by the level reached
    Vec2 MovieEmojiProbabilityParams{0.0015f, 0.2583f};
    Vec2 MovieEmojiTimeInterval{3, 5};

    // Tasks, the collection and guidance.
    float AdTaskCDHour = 6;
    bool EnableCollect = false;
    int rankForCollect = 15;
    int MoviesInRow = 3;
    int EliteManagerBoxCost = 80;
    int DiamondChangeName = 10;
    float GoldCoinAutoCollectDuration = 10.5f;
    int rankForMovieTask = 15;
    int rankForMovieTaskNovice = 15;
    std::vector<int> MovieTaskInitIds{1, 2, 3};
    int MovieTaskAdGapCount = 5;
    float MovieTaskCd = 60;
    int MovieTaskRefreshDailyCount = 2;
    int MovieTaskSelectMoviesInRow = 5;
    int rankForLeaderboard = 35;
    float SoftGuideTaskRewardCount = 8;
    float SoftGuideTaskLimitTimeFromStart = 900;
    float SoftGuideTaskMainPageIdleTime = 45;

    // The activity event and the ranking. Unlock levels are ratings.
    int ActivityUnlockLevel = 1;
    int ActivityActiveDays = 6;
    int ActivityOnlyShopDays = 1;
    int ActivityCDDays = 2;
    int ActivitySeasonMax = 3;
    std::vector<Vec2i> ActivitySeasonArtIndexDic;  // (season, art index)
    int RankUnlockLevel = 1;
    int RankSettleHour = 21;
    int RankRewardHour = 21;
    int RankMaxCount = 25;
    int RankUpdateSecond = 10;
    Vec2i RankPlayerDefaultRange{16, 25};
    Vec2 RankOfflineSimChangeRange{0.05f, 0.1f};
    float RankDefaultValue = 1000;

    // The office and the triple offers.
    std::vector<int> OfficeMoneyMax;  // the cash cap, by office level - 1
    int seasonPassRefuseCount = 1;
    int seasonPassMinCount = 1;
    int seasonPassMaxCount = 1;
    int taskRefuseCount = 1;
    int taskMinCount = 1;
    int taskMaxCount = 1;
    int AdCloseCnt = 0;

    FIELDS(InitDiamondCount, InitGoldKeyCount, InitUnlockMovieData, NoviceMovieData, GameTimeScale, GameFingerTaskCount,
           GameFingerTaskTime, CameraSettings, UpCostTimeToDiamond, ReservoirType, MaxScreeningRoomCount,
           HotDogProfitPercent, HotDogInterval, MeshLodAssetSuffix, MergeModelMaterials, AllowHighlightMesh,
           HighlightMaterial, HighlightColor, HighlightColorAlpha, HighlightInterval, ExCashPopMinCash,
           ExBigCashPopRate, BoostProfitPercent, BoostProfitMaxTime, BoostProfitAddTime, BoostProfitTipShowTime,
           BoostProfitTipTotalTime, QuickPassDuration, QuickPassPercent, ADQuickPassCD, ADQuickPassShortCD, ADExCashCD,
           ADExCashShortCD, ADExCashMax, ADExCustomerCD, ADExCustomerShortCD, ADExCustomerReadyTime, ADExCustomerRange,
           CashDiscountDuration, CashDiscountPercent, ADCashDiscountCD, ADCashDiscountShortCD, ADExGachaBoxCD,
           ADExGachaBoxShortCD, ADAccBuildCD, ADAccBuildTotalCount, ADAccBuildInfos, ADAutoCollectStarDuration,
           ADAutoCollectStarCD, ADAutoCollectStarShortCD, KN, TipsIdts, OffLineSetTime, OfflineCashRatioB1,
           OfflineCashDiamond, OfflineCashAdRatio, OfflineCashDiamondRatio, MovieLineUpStartTime, MovieLineUpStart2Time,
           MovieLineUpEndTime, LastMovieEndTime, CustomerGetInTime, MovieStartTime, CustomerGetInSpeed,
           ScreeningRoomMaxSeatCount, ScreeningRoomCrowdStateParam, ScreeningRoomPerfectRange, ScreeningRoom3DModels,
           EliteBuff, MovieLevelUpRequiredDebrisCount, MovieEmojiProbabilityParams, MovieEmojiTimeInterval,
           AdTaskCDHour, EnableCollect, rankForCollect, MoviesInRow, EliteManagerBoxCost, DiamondChangeName,
           GoldCoinAutoCollectDuration, rankForMovieTask, rankForMovieTaskNovice, MovieTaskInitIds, MovieTaskAdGapCount,
           MovieTaskCd, MovieTaskRefreshDailyCount, MovieTaskSelectMoviesInRow, rankForLeaderboard,
           SoftGuideTaskRewardCount, SoftGuideTaskLimitTimeFromStart, SoftGuideTaskMainPageIdleTime,
           ActivityUnlockLevel, ActivityActiveDays, ActivityOnlyShopDays, ActivityCDDays, ActivitySeasonMax,
           ActivitySeasonArtIndexDic, RankUnlockLevel, RankSettleHour, RankRewardHour, RankMaxCount, RankUpdateSecond,
           RankPlayerDefaultRange, RankOfflineSimChangeRange, RankDefaultValue, OfficeMoneyMax, seasonPassRefuseCount,
           seasonPassMinCount, seasonPassMaxCount, taskRefuseCount, taskMinCount, taskMaxCount, AdCloseCnt);
};

}  // namespace PellixQuenby
