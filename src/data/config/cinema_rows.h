#pragma once

#include <array>
#include <map>
#include <optional>

#include "data/config/bean_base.h"

namespace Cfg::IdleGame {

struct AdTaskData;
struct DistrictData;
struct SeasonPassRewardData;
struct TaskData;

// One level of a facility. The requirements and costs are those of reaching it.
struct FacilityLevelInfo : BeanBase {
    int PreDistrictId = 0;
    int PreDistrictLevel = 0;
    int PreRank = 0;
    int CostPower = 0;
    int UpCostCash = 0;
    int UpCostDiamond = 0;
    int UpCostGoldcoin = 0;
    int UpCostTime = 0;  // seconds
    float Traffic = 0;   // customers in 60 seconds
    int Spending = 0;
    float QueueTime = 0;
    float ReduceOtherQueueTime = 0;
    int Tip = 0;  // in a game hour
    int TicketPrice = 0;
    int Power = 0;
    int Rating = 0;
    int InteractionTime = 0;
    int Capacity = 0;  // negative for unlimited
    FIELDS(PreDistrictId, PreDistrictLevel, PreRank, CostPower, UpCostCash, UpCostDiamond, UpCostGoldcoin, UpCostTime,
           Traffic, Spending, QueueTime, ReduceOtherQueueTime, Tip, TicketPrice, Power, Rating, InteractionTime,
           Capacity);
};

// A district's main body, one of its parts, or a single facility.
struct FacilityData : BeanBase {
    int Id = 0;
    int LevelId = 0;
    FacilityType Type{};
    int InitLevel = 0;  // the level it has without being bought
    std::string IDTName;
    std::string IDTDesc;
    std::string IconName;
    std::vector<float> CameraPos;
    float CameraSize = 0;
    std::string ControllerPrefab;
    float SpawnStarChance = 0;
    int SpawnStarMaxCount = 0;
    std::vector<FacilityLevelInfo> LevelInfo;  // by level; in entry 0, a negative figure is one it does not have
    FIELDS(Id, LevelId, Type, InitLevel, IDTName, IDTDesc, IconName, CameraPos, CameraSize, ControllerPrefab,
           SpawnStarChance, SpawnStarMaxCount, LevelInfo);

    int MaxLevel() const { return Count(LevelInfo) - 1; }
    // The figure with all bonuses. Never negative, and 0 for a level that the facility lacks.
    float GetDataValue(FacilityDataType type, int level) const;
    const std::vector<FacilityDataType>& DataTypes() const { return dataTypes; }
    const std::vector<FacilityDataType>& DataShowedTypes() const { return dataShowedTypes; }
    bool HasDataType(FacilityDataType type) const;
    // None for a single facility.
    const IdleGame::DistrictData* DistrictData() const { return districtData; }
    // Where a customer may go next, for priority 1 to 3; none when there is nowhere. Callers reorder it in place.
    std::vector<int>* GetFacilityIdsRandomByPriority(int priority) const;

    void ResolveRef(const Tables& tables);

private:
    void InitDataType();

    const IdleGame::DistrictData* districtData = nullptr;
    std::vector<FacilityDataType> dataTypes, dataShowedTypes;
    mutable std::array<std::vector<int>, 3> nextFacilityIds;
};

// A room or zone of a cinema.
struct DistrictData : BeanBase {
    int Id = 0;
    int LevelId = 0;
    DistrictType Type{};
    std::string IDTName;
    std::string IconName;
    std::string PreviewIcon;
    std::vector<int> FacilityIds;  // the main body first
    FIELDS(Id, LevelId, Type, IDTName, IconName, PreviewIcon, FacilityIds);

    // The sum over its built facilities at their saved levels.
    float GetDataValueCurLevel(FacilityDataType type) const;
    const std::vector<FacilityDataType>& DataTypes() const { return dataTypes; }
    const std::vector<FacilityDataType>& DataShowedTypes() const { return dataShowedTypes; }
    const std::vector<int>& GetFacilityIdsByType(FacilityType type) const;

    void ResolveRef(const Tables& tables);

private:
    std::vector<FacilityDataType> dataTypes, dataShowedTypes;
    std::map<FacilityType, std::vector<int>> facilityIdsByType;
};

// Where customers go from one kind of facility: first, second and third choice.
struct LineData : BeanBase {
    int Id = 0;
    int LevelId = 0;
    FacilityType Type{};
    std::vector<FacilityType> NextType;
    std::vector<FacilityType> SecondType;
    std::vector<FacilityType> ThirdType;
    FIELDS(Id, LevelId, Type, NextType, SecondType, ThirdType);
};

// One cinema.
struct LevelData : BeanBase {
    int Id = 0;
    std::string SceneName;
    std::string NameIdt;
    std::string Image;
    std::string ImageRound;
    int InitCashCount = 0;
    int UnlockRank = 0;  // the rating to reach in the cinema before
    int UnlockMovieCount = 0;
    int LevelTask = 0;
    std::vector<Vec2> LevelTaskRewards;  // (CommonRewardType, amount)
    FIELDS(Id, SceneName, NameIdt, Image, ImageRound, InitCashCount, UnlockRank, UnlockMovieCount, LevelTask,
           LevelTaskRewards);

    const RowList<DistrictData>& DistrictList() const { return districtList; }
    const RowList<FacilityData>& FacilityList() const { return facilityList; }
    const RowList<LineData>& LineList() const { return lineList; }
    const RowList<TaskData>& TaskList() const;
    const RowList<AdTaskData>& AdTaskList() const { return adTaskList; }
    const RowList<SeasonPassRewardData>& SeasonPassRewardList() const { return seasonPassRewardList; }
    void TaskMapClear() const { taskList.reset(); }

    // The first of its kind, or none.
    const DistrictData* GetDataByType(DistrictType type) const;
    const FacilityData* GetDataByType(FacilityType type) const;
    const LineData* GetLineDataByType(FacilityType type) const;
    const std::vector<int>& GetFacilityIdsByType(FacilityType type) const;
    // 0 when the cinema has no such district.
    int GetMainBodyByType(DistrictType type) const;

    float GetTotalDataValueCurLevel(FacilityDataType type) const;
    // With every facility at its top level. Worked out once, with the bonuses of that moment.
    float GetTotalDataMaxValue(FacilityDataType type) const;

    void ResolveRef(const Tables& tables);

private:
    RowList<DistrictData> districtList;
    RowList<FacilityData> facilityList;
    RowList<LineData> lineList;
    RowList<AdTaskData> adTaskList;
    RowList<SeasonPassRewardData> seasonPassRewardList;
    std::map<FacilityType, std::vector<int>> facilityIdsByType;
    mutable std::optional<RowList<TaskData>> taskList;
    mutable std::map<FacilityDataType, float> totalDataMaxValues;
};

// A kind of car.
struct CarData : BeanBase {
    int Id = 0;
    float Speed = 0;
    int Weight = 0;
    int PassengerCount = 0;
    std::string PrefabPath;
    FIELDS(Id, Speed, Weight, PassengerCount, PrefabPath);
};

// A kind of bus.
struct BusData : BeanBase {
    int Id = 0;
    float Speed = 0;
    int Weight = 0;
    int PassengerCount = 0;
    std::string PrefabPath;
    FIELDS(Id, Speed, Weight, PassengerCount, PrefabPath);
};

// A kind of customer.
struct PassengerData : BeanBase {
    int Id = 0;
    float Speed = 0;
    int Weight = 0;
    std::string PrefabPath;
    FIELDS(Id, Speed, Weight, PrefabPath);

    std::string PrefabNoSuffix() const;
};

}  // namespace Cfg::IdleGame
