#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/save/record_enums.h"
#include "engine/core/fields.h"
#include "engine/core/numbers.h"
#include "engine/core/ordered_map.h"
#include "engine/time/date_time.h"

namespace Engine {
class Json;
}

// The small records within the save. Field names and their order are the save's format.
namespace PellixQuenby {

// Progress in one task of the activity event.
struct ActivityTaskRecordData {
    int Id = 0;
    bool IsShow = false;
    bool IsComplete = false;
    int Value = 0;
    FIELDS(Id, IsShow, IsComplete, Value);
};

// An elite manager, hired or not.
struct EliteManagerRecordData {
    int id = 0;
    bool isUnlock = false;
    int level = 0;
    int pieceCount = 0;
    bool isNew = true;
    FIELDS(id, isUnlock, level, pieceCount, isNew);
};

// An item of the collection book.
struct CollectionRecordData {
    int id = 0;
    bool isUnlock = false;
    int level = 0;
    FIELDS(id, isUnlock, level);
};

// A district's construction and the levels of its facilities.
struct DistrictRecordData {
    PellixDistrictState pellixDistrictState = PellixDistrictState::Idle;
    DateTime BuildCompleteTime;
    OrderedMap<int, int> facilitiesLevel;
    FIELDS(pellixDistrictState, BuildCompleteTime, facilitiesLevel);

    int GetFacilityLevel(int facilityId) { return facilitiesLevel[facilityId]; }
    void SetFacilityLevel(int facilityId, int level) { facilitiesLevel[facilityId] = level; }
};

// A gold-coin building and the coins that wait in it.
struct GoldCoinBuildingRecordData {
    int id = 0;
    int level = 0;
    float goldCoin = 0;
    FIELDS(id, level, goldCoin);

    void AddGoldCoin(float amount) { goldCoin = std::max(goldCoin + amount, 0.0f); }
    std::string ToString() const;
};

// A movie's show in one cinema; -1 when it has none.
struct GameLevelData {
    bool IsTodayPlayed = false;
    int EliteRoomIndex = 0;
    int ScreeningRoomIndex = -1;
    int Clock = -1;
    FIELDS(IsTodayPlayed, EliteRoomIndex, ScreeningRoomIndex, Clock);
};

// A movie that the player owns or has seen. A copy shares its shows with the original.
struct MovieRecordData {
    int MovieId = 0;
    bool IsUnlocked = false;
    int Level = 0;
    int DebrisCount = 0;
    bool IsNew = false;
    OrderedMap<int, std::shared_ptr<GameLevelData>> GameLevelDataInternal{};
    // Version 0, when there was one cinema.
    bool IsTodayPlayed = false;
    int EliteRoomIndex = 0;
    int ScreeningRoomIndex = -1;
    int Clock = -1;
    FIELDS(MovieId, IsUnlocked, Level, DebrisCount, IsNew, GameLevelDataInternal, IsTodayPlayed, EliteRoomIndex,
           ScreeningRoomIndex, Clock);

    GameLevelData& GetCurrentGameLevelData();
    GameLevelData& GetGameLevelData(int gameLevelId);
    void CopyData(const MovieRecordData& other);
    void TransToVersion2();

    bool CanUpgrade() const;
    bool CanUpgradeWithoutGeneralFragmentation() const;
    int GetNeedGeneralFragmentationNum() const;
    // Uses its own pieces first, then the general ones of its quality. The caller checks CanUpgrade.
    void UpgradeMovie();
};

// A rival in the daily ranking.
struct RankRecordData {
    int NameIndex = 0;
    float IncreaseProfit = 0;
    float CurrentProfit = 0;
    FIELDS(NameIndex, IncreaseProfit, CurrentProfit);
};

// The claimed levels of one track of a season pass.
struct SeasonReward {
    std::vector<int> levelListInternal;
    FIELDS(levelListInternal);

    void Claim(int level);
    bool IsClaimed(int level) const;
    int ClaimedCount() const { return Count(levelListInternal); }
    // Writes the count too, which is never read back.
    Json ToJson() const;
};

// A movie on offer in the shop window.
struct ShopwindowMovieData {
    int id = 0;
    bool isDiscount = false;
    bool isBuy = false;
    MovieQualityType movieQualityType = MovieQualityType::B;
    FIELDS(id, isDiscount, isBuy, movieQualityType);
};

// A row of the growth fund, by its position.
struct FundStateInfo {
    static constexpr int kLocked = 0, kReached = 1, kShown = 2, kClaimed = 3;

    int id = 0;
    int state = kLocked;
    FIELDS(id, state);
};

// A slot of a DIY pack; its movie is 0 until one is chosen.
struct DiyMovieSlotInfo {
    int index = 0;
    MovieQualityType movieQualityType = MovieQualityType::None;
    int movieId = 0;
    FIELDS(index, movieQualityType, movieId);
};

// A pack whose movies the player chooses.
struct DiyMoviePackInfo {
    std::string iapId;
    std::vector<DiyMovieSlotInfo> diyMovieSlotInfos{};
    FIELDS(iapId, diyMovieSlotInfos);
};

// A building that belongs to no district.
struct SingleFacilityRecordData {
    int id = 0;
    int level = 0;
    FIELDS(id, level);

    std::string ToString() const;
};

// A cinema's income a game day, at one moment.
struct StatisticsRecordData {
    DateTime SaveTime;
    int64_t ScreeningRoomIncomesChange = 0;
    int64_t SaleIncomesChange = 0;
    int64_t TipsIncomesChange = 0;
    int64_t TotalIncomes = 0;
    FIELDS(SaveTime, ScreeningRoomIncomesChange, SaleIncomesChange, TipsIncomesChange, TotalIncomes);
};

// A moment that stays in UTC through saving and loading, where other times come back as local ones.
struct UtcTime : DateTime {
    UtcTime(DateTime time) : DateTime(time.ToUtc()) {}

    Json ToJson() const;
    void FromJson(const Json& json);
};

}  // namespace PellixQuenby
