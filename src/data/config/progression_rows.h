#pragma once

#include "data/config/bean_base.h"

namespace Cfg::IdleGame {

// A main task of a cinema.
struct TaskData : BeanBase {
    int Id = 0;
    int LevelId = 0;
    IdleGame::TaskType TaskType{};
    IdleGame::DistrictType DistrictType{};
    IdleGame::FacilityType FacilityType{};
    int ScreeningRoomIndex = 0;
    int TargetLevel = 0;
    int TargetCount = 0;
    TaskRewardType RewardType{};
    int RewardValue = 0;
    FIELDS(Id, LevelId, TaskType, DistrictType, FacilityType, ScreeningRoomIndex, TargetLevel, TargetCount, RewardType,
           RewardValue);
};

// A task to watch videos.
struct AdTaskData : BeanBase {
    int Id = 0;
    int LevelId = 0;
    int TargetCount = 0;
    TaskRewardType RewardType{};
    int RewardValue = 0;
    FIELDS(Id, LevelId, TargetCount, RewardType, RewardValue);
};

// The season pass of one cinema.
struct SeasonPassConfigData : BeanBase {
    int Id = 0;
    int Duration = 0;  // days
    int ShowRank = 0;
    int ActiveRank = 0;
    int ExpPerStar = 0;
    int DiamondValue = 0;
    std::string IconMainpageDark;
    std::string IconMainpageLight;
    std::string Bg;
    std::string HeadBg;
    std::string ExpBg;
    Vec4 PaidTitleColor;
    Vec4 FreeTitleColor;
    Vec4 PaidRewardBgColor;
    Vec4 FreeRewardBgColor;
    std::string NavigationBg;
    Vec4 NavigationTextColor;
    FIELDS(Id, Duration, ShowRank, ActiveRank, ExpPerStar, DiamondValue, IconMainpageDark, IconMainpageLight, Bg,
           HeadBg, ExpBg, PaidTitleColor, FreeTitleColor, PaidRewardBgColor, FreeRewardBgColor, NavigationBg,
           NavigationTextColor);
};

// One level of a season pass.
struct SeasonPassRewardData : BeanBase {
    int Id = 0;
    int GameLevelId = 0;
    int Level = 0;
    int Exp = 0;
    int SuperMark = 0;
    CommonRewardType FreeRewardType{};
    int FreeRewardCount = 0;
    std::string FreeRewardDesc;
    int FreeRewardId = 0;  // the movie or collection item, where the kind needs one
    CommonRewardType PaidRewardType{};
    int PaidRewardCount = 0;
    std::string PaidRewardDesc;
    int PaidRewardId = 0;
    FIELDS(Id, GameLevelId, Level, Exp, SuperMark, FreeRewardType, FreeRewardCount, FreeRewardDesc, FreeRewardId,
           PaidRewardType, PaidRewardCount, PaidRewardDesc, PaidRewardId);
};

// What a store product holds.
struct GiftPackData : BeanBase {
    int Id = 0;
    std::string IapId;
    std::vector<Vec2> Rewards;  // (CommonRewardType, amount)
    int Discount = 0;
    float Price = 0;
    int PurchaseTime = 0;  // purchases allowed
    int Refresh = 0;       // 1 when they come back every day
    FIELDS(Id, IapId, Rewards, Discount, Price, PurchaseTime, Refresh);
};

// A permanent perk.
struct AssistantData : BeanBase {
    int Id = 0;
    Vec2 Effect;      // (perk kind, amount)
    int Diamond = 0;  // given instead when it is already owned
    std::string NameIdt;
    FIELDS(Id, Effect, Diamond, NameIdt);
};

// A step of the growth fund.
struct FundData : BeanBase {
    int Id = 0;
    int Rank = 0;
    int Diamond = 0;
    FIELDS(Id, Rank, Diamond);
};

// A day's sign-in reward: 1001 to 1007 in the first week, 2001 to 2007 after it.
struct SignInData : BeanBase {
    int Id = 0;
    int Cycle = 0;
    CommonRewardType RewardType{};
    int Value = 0;
    int Days = 0;
    int Isdouble = 0;
    FIELDS(Id, Cycle, RewardType, Value, Days, Isdouble);
};

// A reward for playing so many minutes in a day.
struct OnlineTimeData : BeanBase {
    int Id = 0;
    int Time = 0;
    CommonRewardType RewardType{};
    int Value = 0;
    std::string DescIdt;
    int RareLevel = 0;
    FIELDS(Id, Time, RewardType, Value, DescIdt, RareLevel);
};

// A boost item.
struct SuperAccelerationData : BeanBase {
    int Id = 0;
    std::string Icon;
    float BuffValue = 0;
    float Time = 0;  // minutes
    int Cost = 0;    // gold coins
    FIELDS(Id, Icon, BuffValue, Time, Cost);
};

// A goal of the business report.
struct DailyIncomeData : BeanBase {
    int Id = 0;
    int Goal = 0;
    std::vector<Vec2> Reward;  // (CommonRewardType, amount)
    FIELDS(Id, Goal, Reward);
};

// How the rival at one place of the ranking does; places between rows are interpolated.
struct RankData : BeanBase {
    int Id = 0;
    int Rank = 0;
    float ChaseMin = 0;
    float IncreaseProfitParameter = 0;
    FIELDS(Id, Rank, ChaseMin, IncreaseProfitParameter);
};

// One reward of a ranking place.
struct RankRewardData : BeanBase {
    RankRewardType RewardType{};
    int Count = 0;
    FIELDS(RewardType, Count);
};

// The rewards of the ranking place Id.
struct RankReward : BeanBase {
    int Id = 0;
    std::vector<RankRewardData> Reward;
    FIELDS(Id, Reward);
};

// A rival's name.
struct RandomName : BeanBase {
    int Id = 0;
    std::string Name;
    FIELDS(Id, Name);
};

// A task of the activity event.
struct ActivityTask : BeanBase {
    int Id = 0;
    int Season = 0;
    IdleGame::ActivityType ActivityType{};
    ActivityTaskType TaskType{};
    int Target = 0;
    int PreviousId = 0;  // the task that opens it, or 0
    int Reward = 0;
    FIELDS(Id, Season, ActivityType, TaskType, Target, PreviousId, Reward);
};

// An offer of the activity event's shop.
struct ActivityShop : BeanBase {
    int Id = 0;
    int Season = 0;
    ActivityType CostType{};
    int CostValue = 0;
    ActivityShopRewardType RewardType{};
    int RewardValue = 0;
    int Times = 0;  // purchases a season, or -1 for any number
    FIELDS(Id, Season, CostType, CostValue, RewardType, RewardValue, Times);
};

}  // namespace Cfg::IdleGame
