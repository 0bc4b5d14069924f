#pragma once

#include <deque>
#include <optional>

#include "data/save/record_types.h"

namespace PellixQuenby {

// What each cinema keeps for itself: its cash, timers, season pass and tasks.
struct GameLevelRecordData {
    void Init(int gameLevelID, int startCash);

    // Earnings stop at the office's cap; gifts and spending ignore it. Sends "OnCashUpdate".
    void AddCash(int num, bool isFromGift);
    // The cap that this cinema's office sets.
    int GetCashCap() const;
    void AddOffLineTime(TimeSpan span);

    // Videos that shorten a construction.
    DateTime GetLastAccBuildAdTime(int facilityId) { return lastAccBuildAdTimes[facilityId]; }
    TimeSpan GetAccBuildAdCd(int facilityId);
    int GetAccBuildAdLeftCount(int facilityId);
    void AddAccBuildAdLeftCount(int facilityId, int count);
    void ResetAccBuildAd(int facilityId);

    // The getters of time left also pull in an end that a clock set back has left too far ahead.
    bool IsBoostProfit() const;
    TimeSpan GetBoostProfitTimeCD();
    void AddBoostProfitTime();
    bool IsAdCashDiscount() const;
    void ResetAdCashDiscountEndTime();
    double GetAdCashDiscountCd();
    bool IsSuperAccelerating() const;
    void ActiveSuperAcceleration(int id);
    TimeSpan GetSuperAccelerationTimeLeft();

    bool IsQuickPassActive() const { return QuickPassDuration > 0; }
    bool IsSeasonPassCanLevelUp() const;
    bool IsSeasonPassCanShow() const;
    bool CanAutoCollectStar() const;
    int GetStarSpawnCount(int facilityId) const;
    void SetStarSpawnCount(int facilityId, int value) { StarSpawnCount[facilityId] = value; }

    // Each counts a claim and tells whether the triple offer is due. The caller resets TaskGetCount.
    bool isPopSeasonPassTripleAD();
    bool isPopTaskTripleAD();

    SingleFacilityRecordData& GetSingleFacilityRecordData(int id);
    void LevelUpSingleFacility(int id);

    int GetLevelTaskRewardState(int index) { return levelTaskRewardsState[index]; }
    void SetLevelTaskRewardState(int index, int state) { levelTaskRewardsState[index] = state; }
    // Once, for a record from before the present task lists.
    void ForcedRefreshTask();

    // Offers and boosts.
    OrderedMap<int, DateTime> lastAccBuildAdTimes;
    OrderedMap<int, int> AccBuildAdCounts;
    float QuickPassDuration = 0;  // seconds left
    float AutoCollectStarDuration = 0;
    int SeasonPassGetCount = 0;
    int SeasonPassRefuseCount = 0;
    int TaskGetCount = 0;
    int TaskRefuseCount = 0;
    DateTime boostProfitEndTime;
    double cashDiscountAdEndTime = 0;  // on TimeManager's clock

    // The cinema itself.
    int GameLevelID = 0;
    TimeSpan offLineTimePool;
    UtcTime levelUnloadTime = DateTime::UtcNow();  // when it was last seen running
    int cash = 0;

    // The season pass.
    SeasonPassStates SeasonPassState = SeasonPassStates::Hidden;
    DateTime SeasonStartTime;
    bool IsPaidPassEnable = false;
    int CurrentSeasonLevel = 0;
    int SeasonTotalEXP = 0;
    int CurrentSeasonLevelEXP = 0;
    SeasonReward FreeSeasonReward;
    SeasonReward PaidSeasonReward;
    OrderedMap<int, int> StarSpawnCount;

    // Single facilities and boost items.
    std::optional<std::deque<SingleFacilityRecordData>> singleFacilityRecordDatas;
    int superAccelerationId = 0;
    DateTime superAccelerationEndTime;

    // Tasks.
    int MaxNormalTaskIndex = 0;
    int AdTaskIndex = 0;
    bool IsCurAdTaskClaimed = false;
    DateTime NextAdTaskFreshTime;
    int IsNeedForcedRefresh = 0;
    OrderedMap<int, int> CurTaskIndex;
    OrderedMap<int, int> levelTaskRewardsState;

    FIELDS(lastAccBuildAdTimes, AccBuildAdCounts, QuickPassDuration, AutoCollectStarDuration, SeasonPassGetCount,
           SeasonPassRefuseCount, TaskGetCount, TaskRefuseCount, boostProfitEndTime, cashDiscountAdEndTime, GameLevelID,
           offLineTimePool, levelUnloadTime, cash, SeasonPassState, SeasonStartTime, IsPaidPassEnable,
           CurrentSeasonLevel, SeasonTotalEXP, CurrentSeasonLevelEXP, FreeSeasonReward, PaidSeasonReward,
           StarSpawnCount, singleFacilityRecordDatas, superAccelerationId, superAccelerationEndTime, MaxNormalTaskIndex,
           AdTaskIndex, IsCurAdTaskClaimed, NextAdTaskFreshTime, IsNeedForcedRefresh, CurTaskIndex,
           levelTaskRewardsState);
};

}  // namespace PellixQuenby
