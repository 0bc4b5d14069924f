#pragma once

#include "data/config/bean_base.h"

namespace Cfg::IdleGame {

// A movie.
struct MovieData : BeanBase {
    int Id = 0;
    int QualityId = 0;
    MovieMasteryType MasteryEnum{};
    std::string IdtName;
    std::string IdtDesc;
    std::string PreviewIconName;
    FIELDS(Id, QualityId, MasteryEnum, IdtName, IdtDesc, PreviewIconName);
};

// What the movies of one quality have in common.
struct MovieQualityData : BeanBase {
    int Id = 0;
    float InitBuff = 0;
    float LevelBuff = 0;
    int ChangeEliteDiamondCount = 0;
    std::string BgIcon;
    std::string LetterIcon;
    Vec2 MovieGoodRateRatio;
    FIELDS(Id, InitBuff, LevelBuff, ChangeEliteDiamondCount, BgIcon, LetterIcon, MovieGoodRateRatio);

    IdleGame::MovieQualityType MovieQualityType() const { return static_cast<IdleGame::MovieQualityType>(Id); }
};

// The badge of a MovieMasteryType.
struct MovieEliteData : BeanBase {
    int Id = 0;
    std::string IdtTypeName;
    std::string PreviewIcon;
    FIELDS(Id, IdtTypeName, PreviewIcon);
};

// A kind of film festival to which the player sends movies.
struct MovieTaskData : BeanBase {
    int Id = 0;
    std::string Rarity;
    int Weight = 0;
    int Time = 0;  // seconds
    int Slot = 0;
    std::vector<int> SRange;  // least and most slots of this quality
    std::vector<int> ARange;
    std::vector<int> BRange;
    std::vector<int> CRange;
    int XWeight = 0;  // a roll of 0 to 100 below it gives difficulty x; else below YWeight y; else z
    int YWeight = 0;
    int ZWeight = 0;
    std::vector<Vec2> XReward;  // (CommonRewardType, amount)
    std::vector<Vec2> YReward;
    std::vector<Vec2> ZReward;
    FIELDS(Id, Rarity, Weight, Time, Slot, SRange, ARange, BRange, CRange, XWeight, YWeight, ZWeight, XReward, YReward,
           ZReward);
};

// A film festival's name.
struct MovieTaskIDTData : BeanBase {
    int Id = 0;
    std::string FilmFestivalNameIDT;
    FIELDS(Id, FilmFestivalNameIDT);
};

// What a fragment of one quality is worth in film.
struct MovieFragmentsData : BeanBase {
    int Id = 0;
    int Rarity = 0;  // a quality id
    int Decompose = 0;
    int Exchange = 0;
    FIELDS(Id, Rarity, Decompose, Exchange);
};

// The odds of a movie box.
struct GachaBoxData : BeanBase {
    int Id = 0;
    IdleGame::GachaBoxType GachaBoxType{};
    int WeightC = 0;
    int WeightB = 0;
    int WeightA = 0;
    int WeightS = 0;
    int WeightSPlus = 0;
    FIELDS(Id, GachaBoxType, WeightC, WeightB, WeightA, WeightS, WeightSPlus);
};

// An item of the collection book.
struct CollectionData : BeanBase {
    int Id = 0;
    CollectionType Type{};
    int MapId = 0;
    std::string NameIdt;
    std::string DescIdt;
    std::string Icon;
    std::vector<int> UnlockCost;  // entry 0 unlocks it, entry L + 1 raises it from level L
    int BuffType = 0;             // a CollectBuffType
    std::string BuffDescIdt;
    std::vector<float> BuffValue;  // by level
    FIELDS(Id, Type, MapId, NameIdt, DescIdt, Icon, UnlockCost, BuffType, BuffDescIdt, BuffValue);
};

// A manager who can be hired from a box.
struct EliteManagerData : BeanBase {
    int Id = 0;
    int MapId = 0;
    std::string NameIdt;
    std::string DescIdt;
    std::string Icon;
    std::string IconBig;
    std::vector<int> LevelupPiece;  // entry L raises the manager from level L
    int BuffType = 0;               // a CollectBuffType
    std::string BuffDescIdt;
    std::vector<float> BuffValue;  // by level
    int Weight = 0;
    FIELDS(Id, MapId, NameIdt, DescIdt, Icon, IconBig, LevelupPiece, BuffType, BuffDescIdt, BuffValue, Weight);
};

// One level of a gold-coin building. The cost is that of leaving it for the next.
struct GoldCoinBuildingInfo : BeanBase {
    int Level = 0;
    BuildingCostType CostType{};
    int CostValue = 0;
    int GoldCoinCapacity = 0;
    float GoldCoinTimeCost = 0;  // seconds a coin
    FIELDS(Level, CostType, CostValue, GoldCoinCapacity, GoldCoinTimeCost);
};

// A building that makes gold coins over real time.
struct GoldCoinBuildingData : BeanBase {
    int Id = 0;
    std::string IdtName;
    std::string IdtDesc;
    std::string IconPre;
    std::string IconSmall;
    std::vector<GoldCoinBuildingInfo> BuildingInfo;
    FIELDS(Id, IdtName, IdtDesc, IconPre, IconSmall, BuildingInfo);
};

// From a daily profit of MinValue on, extra cash is profit ^ K2 x profit x K1.
struct ExCashInfo : BeanBase {
    int MinValue = 0;
    float K1 = 0;
    float K2 = 0;
    FIELDS(MinValue, K1, K2);
};

// The extra-cash formula of one cinema.
struct ExCashData : BeanBase {
    int Id = 0;
    std::vector<ExCashInfo> ExcashInfo;
    FIELDS(Id, ExcashInfo);
};

}  // namespace Cfg::IdleGame
