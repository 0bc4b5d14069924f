/*
 * Gives names to the numbers by which table rows refer to facilities, districts, movies, bonuses,
 * rewards and tasks. Names without an explicit number count up from the one before, so inserting
 * or reordering entries shifts the later ones and makes stored numbers mean something else.
 * Several kinds also rely on their order: IsScreeningRoom tests a range of DistrictType, and the
 * facility formulas turn a position in that range into a CollectBuffType. Row structs start their
 * kinds at zero, which is None in some enums and a real kind in others.
 */
#pragma once

#include "engine/core/named_enum.h"
#include "framework/namespaces.h"

// The kinds that the tables name. Their numbers are stored in table files and saves: never change one.
namespace Cfg::IdleGame {

// clang-format off
// A figure that a facility has at each of its levels.
NAMED_ENUM(FacilityDataType,
    Tip, Spending, QueueTime, Efficiency, CostPower, Traffic, SpawnInterval, Power, UpCostCash, UpCostTime,
    UpCostDiamond, UpCostGoldCoin, Rating, ReduceQueueTime, TicketPrice, Capacity, End);

// The screening rooms have to stay last and adjacent, from ScreeningRoom2D at 1012 to
// ScreeningRoomDolby3D at 1019. Their order also picks each room's own profit bonus:
// ScreeningRoom2D takes ScreeningRoom1Profit and ScreeningRoomDolby3D takes ScreeningRoom8Profit.
NAMED_ENUM(DistrictType,
    None = 0, Office = 1001, Plaza, TicketOffice, Lobby, PowerDistribution, Restroom, Concession, Arcade, VideoShop,
    Bar, VIPRoom, ScreeningRoom2D, ScreeningRoomLaser, ScreeningRoom3D, ScreeningRoomDigitalIMAX,
    ScreeningRoomLaserIMAX, ScreeningRoomFilmIMAX, ScreeningRoomDolby, ScreeningRoomDolby3D);

// The thousands tell the kind of building, and each building begins with its main body.
NAMED_ENUM(FacilityType,
    None = 0,
    OfficeMainBody = 1001,
    PlazaMainBody = 2001, PlazaCinemaSign, PlazaGiantScreenAd, PlazaMovieViewingRaffle, PlazaMovieCharacterStatue,
    PlazaCouponDistribution, PlazaBusStop, PlazaParkingLot, PlazaSubwayExit,
    TicketOfficeMainBody = 3001, TicketOfficeTicketSeller, TicketOfficeTicketCounter,
    TicketOfficeTicketVendingMachine, TicketOfficeLCDDisplay, TicketOfficeDecoration1, TicketOfficeDecoration2,
    LobbyMainBody = 4001, LobbySeat, LobbyScheduleDisplay, LobbyDecoration1, LobbyDecoration2,
    PowerDistributionMainBody = 5001, PowerDistributionTransformer, PowerDistributionCapacitorCabinet,
    PowerDistributionGenerator,
    RestroomMainBody = 6001, RestroomPartition, RestroomWashBasin, RestroomHandDryer, RestroomDecoration1,
    RestroomDecoration2,
    ConcessionMainBody = 7001, ConcessionCashier, ConcessionCounter, ConcessionPopcorn, ConcessionSodaMachine,
    ConcessionCandyShelf, ConcessionPriceDisplay, ConcessionDecoration1, ConcessionDecoration2,
    ArcadeMainBody = 8001, ArcadeCoinChanger, ArcadePooltable, ArcadeClawmachine, ArcadeArcademachine,
    ArcadeShootingGameMachine, ArcadeRacingGameMachine, ArcadeDecoration1, ArcadeDecoration2,
    VideoShopMainBody = 9001, VideoShopCashier, VideoShopCounter, VideoShopDVDShelf, VideoShopArtBookShelf,
    VideoShopMerchandiseShelf, VideoShopDecoration1, VideoShopDecoration2,
    BarMainBody = 10001, BarBartender, BarBarCounter, BarLiquorShelf, BarResidentSinger, BarBooth, BarDecoration1,
    BarDecoration2,
    VIPRoomMainBody = 11001, VIPRoomMassageChair, VIPRoomSofa, VIPRoomPastryRack, VIPRoomCoffeeMachine,
    VIPRoomDecoration1, VIPRoomDecoration2,
    ScreeningRoomMainBody = 12001, ScreeningRoomProjector, ScreeningRoomScreen, ScreeningRoomSoundSystem,
    ScreeningRoomSeats, ScreeningRoomAcousticDesign, ScreeningRoomSignage, ScreeningRoomAirConditioning,
    ScreeningRoomDecoration1, ScreeningRoomDecoration2,
    SmokingRoomMainBody = 13001, SmokingRoomCigaretteLighter, SmokingRoomCouch, SmokingRoomAirPurifier,
    SmokingRoomBeverageMachine, SmokingRoomCoffeeCounter, SmokingRoomDecorate, SmokingRoom4PersonBooth,
    SmokingRoomBookShelf,
    IceRinkMainBody = 14001, IceRinkVenue, IceRinkEquipmentDressingArea, IceRinkSafetyFence,
    IceRinkEmergencySupplies, IceRinkStorageCabinet, IceRinkRestingStation, IceRinkBeverageCounter,
    IceRinkBubbleMachine, IceRinkDolls, IceRinkEquipmentable,
    HamburgerShopMainBody = 15001, HamburgerShopCashier, HamburgerShopPickupCounter, HamburgerShopKitchen,
    HamburgerShopDiningTable, HamburgerShop4PersonBooth, HamburgerShopFrenchFriesFryer, HamburgerShopSodaMachine,
    HamburgerShopCoffeeMachine, HamburgerShopVendingMachine, HamburgerShopGreenPlants, HamburgerShopWallPaintings,
    HamburgerShopDecoration1, HamburgerShopDecoration2, HamburgerShopDecoration3, HamburgerShopDecoration4,
    MagicShowMainBody = 16001, MagicShowStage, MagicShowStageLighting, MagicShowStageFireworks,
    MagicShowSoundSystem, MagicShowAudienceTable, MagicShowVIPArea, MagicShowWallDecoration, MagicShowCoffeeBar,
    SecurityCheckMainBody = 17001, SecurityCheckSecurityDetector, SecurityCheckSurveillanceCamera,
    SecurityCheckConsultationCounter,
    SingleFacility = 99999);

// These numbers double as the row ids of MovieQualityData, whose MovieQualityType() merely casts
// its Id: row 1003 is quality A. A quality added here therefore needs a row with the same number.
NAMED_ENUM(MovieQualityType, None = 0, C = 1001, B, A, S, SPlus);

// The time of day at which a movie earns its elite bonus.
NAMED_ENUM(MovieMasteryType, None, Morning, Afternoon, Dusk, Night);

// Counting starts at 1, so the zero that a fresh GachaBoxData holds matches none of these kinds.
NAMED_ENUM(GachaBoxType, Normal = 1, Rare, SuperRare, SuperRarePlus);

// There is no None here: a CollectionData whose Type has not been set reads as Diamond.
NAMED_ENUM(CollectionType, Diamond, SeasonPass, GoldCoin);

// Says in which currency GoldCoinBuildingInfo::CostValue is counted; zero, the starting value, is
// Cash.
NAMED_ENUM(BuildingCostType, Cash, Diamond);

// The bonus of an elite manager or a collection item.
NAMED_ENUM(CollectBuffType,
    Unknow, FoodCounterProfit, SouvenirShopProfit, ArcadeHallProfit, ScreeningRoom1Profit, ScreeningRoom2Profit,
    ScreeningRoom3Profit, ScreeningRoom4Profit, ScreeningRoom5Profit, ScreeningRoom6Profit, ScreeningRoom7Profit,
    ScreeningRoom8Profit, TipsProfit, EntranceSquareTraffic, TicketCenterEfficiency, ArcadeHallCashier,
    FoodCounterCashier, SouvenirShopCashier, AllScreeningRoomProfit, AllProfit, OfflineMaxTime,
    ScreeningRoom9Profit, ScreeningRoom10Profit, BarProfit, BurgerShopProfit, MilkTeaStoreProfit, FlowerShopProfit,
    BarCashier, ScreeningRoom11Profit, ScreeningRoom12Profit);

// Cash counts in game hours of profit, CashFixed in cash.
NAMED_ENUM(CommonRewardType,
    None, Diamond, Cash, KeyNormal, KeyRare, KeySuperRare, Assistant, MovieC, MovieB, MovieA, MovieS, MovieSPlus,
    Movie, CashFixed, GoldCoin, SuperAccItem1, SuperAccItem2, SuperAccItem3, SuperAccItem4, NoAds, Fund, DiyMovieC,
    DiyMovieB, DiyMovieA, DiyMovieS, DiyMovieSPlus, Collection, Film);

// TaskData pairs this with its target fields. Zero is already a real task, BuildMainBody, so an
// unset kind can't be told from that one.
NAMED_ENUM(TaskType,
    BuildMainBody, UpdateMainBody, RateUpdate, ScheduleMovie, CustomerCount, BuildMultiFacility,
    UpdateMultiFacility, AdTask, UpdateFacility, UpdateAllFacility);

// Not interchangeable with CommonRewardType by number: Cash is 0 here and 2 there, GoldCoin 5 here
// and 14 there. Convert by name, since a cast would turn Cash into None.
NAMED_ENUM(TaskRewardType, Cash, Diamond, KeyCommon, KeyRare, KeySuperRare, GoldCoin);

// Has the same names and numbers as TaskRewardType but is a type of its own, so a change to one
// does not reach the other.
NAMED_ENUM(RankRewardType, Cash, Diamond, KeyCommon, KeyRare, KeySuperRare, GoldCoin);

// Serves two purposes: it groups the tasks in ActivityTask, and in ActivityShop it is the
// CostType, the kind in which an offer is priced.
NAMED_ENUM(ActivityType, Daily, Challenge);

// Says what ActivityTask::Target is measured in, so a target of 3 means three login days under
// LoginDays and three videos under VideoWatched.
NAMED_ENUM(ActivityTaskType,
    LoginDays, VideoWatched, MovieBox, UseDiamond, UpdateBuilding, MovieInvite, GuestTreat, AppPurchase, GainAMovie,
    GainSMovie);

// The first six match TaskRewardType in name and number, and Movie follows as 6. In
// CommonRewardType 6 is Assistant and Movie is 12, so a cast between them picks the wrong reward.
NAMED_ENUM(ActivityShopRewardType, Cash, Diamond, KeyCommon, KeyRare, KeySuperRare, GoldCoin, Movie);
// clang-format on

constexpr bool IsScreeningRoom(DistrictType type) {
    // Both ends are included. A screening room numbered after ScreeningRoomDolby3D would fail this
    // test until the upper bound is moved, and a district of another kind placed between the two
    // would pass it.
    return type >= DistrictType::ScreeningRoom2D && type <= DistrictType::ScreeningRoomDolby3D;
}

}  // namespace Cfg::IdleGame
