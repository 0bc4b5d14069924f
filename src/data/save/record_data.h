/*
 * Declares the whole save record: its stored fields, the operations on them, and a short summary
 * used to compare two saves. Methods are grouped by the source file that holds them, while small
 * ones are written inline. After construction or loading, Init has to run before the record is
 * used, since it applies the roll-over and the migration. Many fields marked version 0 exist so
 * that an old save can still be read; the migration then hands most of their values to the first
 * level's record.
 */
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "data/save/game_level_record_data.h"
#include "data/save/movie_task_record_data.h"
#include "data/save/record_types.h"

namespace PellixQuenby {

// Enough to tell at login whether the cloud copy is further ahead.
struct GameBriefInformation {
    int MaxUnlockedGameLevelID = 0;
    int MaxNormalTaskIndex = 0;
    int Diamond = 0;
    int64_t DailyIncome = 0;
    int MoviesCount = 0;
    DateTime LastSaveTime;
    bool isDebug = false;
    int TestIndex = 0;
    // Repeats the members in the order of their declaration. A new member needs an entry here too.
    FIELDS(MaxUnlockedGameLevelID, MaxNormalTaskIndex, Diamond, DailyIncome, MoviesCount, LastSaveTime, isDebug,
           TestIndex);
};

// Everything that outlives a run. The fields' names and order are the save's format, so even unused ones stay.
// Lookups create what is missing, and what they return stays where it is. Nothing here saves, and spending is not
// checked: both are up to the caller.
class RecordData {
public:
    using GameLevelRecordData = PellixQuenby::GameLevelRecordData;
    using GameBriefInformation = PellixQuenby::GameBriefInformation;

    // Init migrates a record whose version is 0, and TransToVersion1 then sets it to 1. Raising
    // this number calls for a further migration step in Init.
    static constexpr int kCurrentVersion = 1;
    // Passed as the upper bound for diamonds, gold coins and the two activity coins when they are
    // added. It leaves room in an int: even two full balances add up to 2,000,000,000, below the
    // limit of 2,147,483,647. Keys and debris are added without this bound.
    static constexpr int kCurrencyMax = 1'000'000'000;
    // A reward moves from 0 to 1 to 2. The numbers are kept as plain ints in
    // onlineTimeRewardStates, so changing them would alter the meaning of existing saves.
    static constexpr int kRewardWaiting = 0, kRewardReady = 1, kRewardClaimed = 2;

    // There is no default constructor, so whoever creates a record must choose its version. With
    // 0, Init runs the migration on it; with kCurrentVersion it does not.
    explicit RecordData(int version) : version(version) {}

    // Prepares a record that has just become the live one.
    void Init(bool isNew);
    // Starts the next season of the activity event.
    void Reset();

    // Sub-records.
    GameLevelRecordData& GetCurrentGameLevelRecordData() { return GetGameLevelRecordData(currentGameLevelID); }
    // The first request for a level creates its record with the starting cash from the level
    // table. Later requests return the same record.
    GameLevelRecordData& GetGameLevelRecordData(int gameLevelID);
    // Can raise the value but not lower it: after 3, a call with 2 leaves 3. It neither switches
    // the current level nor creates a record.
    void SetMaxUnlockedGameLevelID(int id) { maxUnlockedGameLevelID = std::max(maxUnlockedGameLevelID, id); }
    DistrictRecordData& GetDistrictRecordDataByID(int districtID);
    EliteManagerRecordData& GetEliteManagerRecordData(int id);
    CollectionRecordData& GetCollectionRecordData(int id);
    GoldCoinBuildingRecordData& GetGoldCoinBuildingRecordData(int id);
    void HireEliteManager(int id);
    // Unlocking a collection that has no record yet creates one on the way.
    void UnlockCollection(int id) { GetCollectionRecordData(id).isUnlock = true; }
    // Does not look at isUnlock or at any highest level; a caller has to check both first.
    void UpgradeCollection(int id) { ++GetCollectionRecordData(id).level; }
    void GoldCoinBuildingLevelUp(int id) { ++GetGoldCoinBuildingRecordData(id).level; }
    bool HasAssistant(int id) const;
    void AddAssistant(int id);

    // Tutorial phases.
    bool IsComplete(const std::string& phase) { return NoviceStates[phase]; }
    // Can also set a phase back to false. IsComplete is not const, because asking about an unknown
    // phase adds an entry for it.
    void SetComplete(const std::string& phase, bool state) { NoviceStates[phase] = state; }

    // Movie tasks.
    std::shared_ptr<MovieTaskRecordData> GetMovieTaskRecordDataByIndex(int slotIndex) const;
    int GetMovieTaskCompletedCount() const;
    // Counts the tasks whose cooldown is over.
    int GetMovieTaskCoolDownCount() const;
    int GetFirstMovieTaskReadyToOpen() const;
    // Counts refreshes used, not refreshes left. It does not check the daily limit, so callers ask
    // GetMovieTaskRefreshCountLeft first.
    void AddMovieTaskRefreshCount() { ++movieTaskRefreshCount; }
    int GetMovieTaskRefreshCountLeft() const;
    // Hands out every festival name once before any repeats.
    int GetMovieName();

    // The day's roll-over and the migration (record_days.cpp).
    void SynDate(const std::string& dateStr);
    // Normally reached through SynDate, which checks that a day has passed. A direct call repeats
    // all the daily resets, even on the same day.
    void SetNewDate(const std::string& dateStr);
    void SetStatisticsLastDayInfo(const std::shared_ptr<StatisticsRecordData>& data);
    // Needs lastSynDate to be filled, so it is for use after Init.
    TimeSpan GetNextDayCd() const;
    void TransToVersion1();

    // Currencies, which announce their changes (record_currencies.cpp).
    void AddDiamond(int num);
    void AddGoldCoin(int num);
    void AddKeyCount(KeyType keyType, int count);
    int GetKeyCount(KeyType keyType) const;
    void AddActivityDailyCoin(int num);
    void MinusActivityDailyCoin(int num);
    void AddActivityChallengeCoin(int num);
    void MinusActivityChallengeCoin(int num);
    void AddGeneralDebrisCount(MovieQualityType movieQualityType, int count);
    void AddGeneralDebrisCount(int count);
    int GetGeneralDebrisCount(MovieQualityType movieQualityType) const;
    void ChangeCinemaName(const std::string& name);
    void AddBuildingWorkerMaxCount(int num);

    // The shop (record_shop.cpp). A countdown that was never started is zero.
    void CheckOpenBoxRefresh();
    void RefreshOpenBox();
    TimeSpan GetRefreshOpenBoxCd() const;
    bool IsFreeBoxReady() const;
    TimeSpan GetFreeBoxCd() const;
    void SynOpenBoxTime() { lastOpenBoxTime = DateTime::Now(); }
    void AddFreeBoxCount(int count);
    int GetFreeBoxCount() const { return freeBoxCount; }
    bool HasBoxToOpen() const;

    void CheckShopwindowRefresh(bool isForceRefresh);
    void ResetShopwindow(int times);
    void SynShopwindowAutoRefreshTime();
    TimeSpan GetShopwindowRefreshCd() const;
    // An index outside the list makes at() throw. The reference points into a vector, so do not
    // keep it across a call that rebuilds the shop window.
    ShopwindowMovieData& GetShopwindowMovieData(int index) { return shopwindowMovies.at(index); }
    // Sets the mark and nothing else: payment and handing over the movie are up to the caller.
    void SetShopwindowMovieDataIsBuy(int index) { GetShopwindowMovieData(index).isBuy = true; }
    void AddShopwindowAdRefreshCount(int count);
    int GetShopwindowAdRefreshCount() const { return shopwindowAdRefreshCount; }
    // Stores the count as given, with no limits applied.
    void SetShopwindowAdRefreshCount(int count) { shopwindowAdRefreshCount = count; }

    int GetGiftPackBuyCountLeft(const std::string& iapId);
    void SubGiftPackBuyCount(const std::string& iapId);
    void ResetGiftPackBuyCountLeft();
    void SynOnlyOncePackTime();
    TimeSpan GetOnlyOncePackCd() const;
    bool IsMoviesPackReady();
    void SynMoviesPackTime() { lastMoviesPackTime = DateTime::Now(); }
    std::string GetPopUpGiftString();
    // The next pack to offer, which is sold out when all of its list are.
    std::string GetPopUpGiftIap();

    FundStateInfo& GetFundStateInfo(int dataIndex);
    bool IsFundGetted(int dataIndex);
    void SetFundGetted(int dataIndex, bool isGet);
    // At the rating of all cinemas, which the caller has summed: the sum reads every district.
    bool HasFundUnGetted(int rating) const;
    bool HasFundUnGettedNew(int rating);

    DiyMoviePackInfo& GetDiyMoviePackInfo(const std::string& iapId);
    // A pack counts as valid once it has at least one slot. What the slots hold is not looked at.
    static bool CheckDiyMovieSlotInfoValid(const DiyMoviePackInfo& pack) { return !pack.diyMovieSlotInfos.empty(); }
    static void ResetDiyMovieSlotInfos(DiyMoviePackInfo& pack);
    void SetDiySlotMovie(const std::string& iapId, int index, int movieId);

    // Not const, because asking for an id that has no entry adds one.
    int GetSuperAccelerationItem(int id) { return superAccelerationItems[id]; }
    void AddSuperAccelerationItem(int id, int num);

    // Daily and long-term progress (record_progress.cpp).
    void SignIn();
    // When the player has not signed in today the answer is already true, and the online rewards
    // are not examined.
    bool IsNoSignInOrHasRewardUnget() { return !isSignInToday || HasOnlineTimeRewardReady(); }
    void ResetOnlineTimeRewardStates();
    // Goes through OnlineTimeStates so that the list fits the reward table before it is indexed.
    // It reads the stored state as it is: a reward whose time has just come can still show as
    // waiting until AdvanceOnlineTimeReward has run for it. An index outside the table throws.
    int GetOnlineTimeRewardState(int index) { return OnlineTimeStates().at(index); }
    // Writes the state without checking the step, so a claimed reward could be set back to ready.
    void SetOnlineTimeRewardState(int index, int state) { OnlineTimeStates().at(index) = state; }
    bool HasOnlineTimeRewardReady();
    // The position of the first reward still ahead, or -1.
    int NextOnlineTimeRewardUnready();
    void ResetOnlineTime();

    int GetStatisticsLevel();
    bool CheckShowStatisticsReward();
    void SetStatisticsLevel(const std::shared_ptr<StatisticsRecordData>& data);
    // The figures to compare today's with, if there are any.
    std::shared_ptr<StatisticsRecordData> GetCurrentStatisticsRecordData(bool isFirstDay) const;
    // These figures become the previous day's at the next roll-over, when SynDate passes them on.
    // Null is accepted and means that there is nothing to pass on.
    void SetStatisticsLastInfo(std::shared_ptr<StatisticsRecordData> data) { lastSaveInfo = std::move(data); }

    bool IsFirstDay() const;
    bool IsIn3Day() const;
    double GetSecondsFromFirstLogin() const;

    int GetActivityShopBuyTimes(int id) const;
    void ActivityShopItemPurchase(int id);
    void CompleteActivityTask(int id);
    void AddActivityTaskShow(int id);

    int GetGuideData(const std::string& id) { return guideStatistics[id]; }
    void SetGuideData(const std::string& id, int num) { guideStatistics[id] = num; }
    int GetAnalyticsData(const std::string& id) { return analytics[id]; }
    // Replaces the value, while AddAnalyticsData adds to it and SetMaxAnalyticsData can only raise
    // it.
    void SetAnalyticsData(const std::string& id, int num) { analytics[id] = num; }
    void AddAnalyticsData(const std::string& id, int num);
    void SetMaxAnalyticsData(const std::string& id, int num);
    // Mode 0 sets, 1 adds and 2 raises.
    void SetAnalytics(int mode, const std::string& id, int num);

    // The activity event.
    int CurrentActivitySeason = 0;
    // Set by Reset to the current day, not to the moment of the reset.
    DateTime LastActivitySeasonStartTime;
    bool IsActivityUnlock = false;
    // Belongs to one season: Reset sets it to 0, as it does the challenge coins. Spending stops at
    // 0.
    int ActivityDailyCoin = 0;
    int ActivityChallengeCoin = 0;
    // May hold no map at all until Reset has run, so test it before dereferencing. Reset leaves an
    // empty map in place, which is not the same as no value.
    std::optional<OrderedMap<int, ActivityTaskRecordData>> ActivityTaskRecordDataDic;
    std::optional<OrderedMap<int, int>> ActivityShopBuyTimesDic;

    // Counters, and the perks of assistants.
    OrderedMap<int, DateTime> lastAccBuildAdTimes;  // version 0
    // Copied into the first level's record by the migration, and left in place here.
    OrderedMap<int, int> AccBuildAdCounts;          // version 0
    float QuickPassDuration = 0;                    // version 0
    // Keys are free text. Some, such as the creation time, carry their information in the key
    // itself.
    OrderedMap<std::string, int> analytics;
    float exProfitPermanent = 0;
    int maxOffLineDuration = 1;  // hours
    float goldCoinCapacityAdd = 0;
    float goldCoinProfitAdd = 0;
    bool isAutoCollectGoldCoin = false;
    float durationAutoCollectGoldCoin = 60;
    float cashDiscountPermanent = 0;
    // AddAssistant keeps the ids unique. Pushing here directly would skip that check and the
    // update of the buffs.
    std::vector<int> Assistants;

    // The collection, the account and the cinemas.
    std::optional<GameBriefInformation> gameBriefInformation;
    // The migration does not read this value; it ends the boost in the first level's record
    // instead.
    DateTime boostProfitEndTime;  // version 0
    OrderedMap<int, EliteManagerRecordData> eliteManagerRecordDatas;
    // A deque, because appending to it does not move the elements already there. References handed
    // out by GetCollectionRecordData would break if this were a vector.
    std::deque<CollectionRecordData> collectionRecordDatas;
    // Tells Init whether to migrate. Setting it to 1 by hand would leave the version 0 fields
    // uncopied.
    int version = 0;
    std::vector<std::string> adjusts;
    bool isSocialLogined = false;
    std::string selectedIosIcon = "icon2";
    // The level that GetCurrentGameLevelRecordData opens, creating its record if need be. Changing
    // it does not touch maxUnlockedGameLevelID.
    int currentGameLevelID = 1;
    int maxUnlockedGameLevelID = 1;
    // Reach it through GetGameLevelRecordData. Indexing the map directly would create a record
    // without its Init and starting cash, and the optional may still be empty.
    std::optional<OrderedMap<int, GameLevelRecordData>> GameLevelRecord;
    std::string lastSynDate;  // the day of the last roll-over
    bool isGiftPopedAtferOfflineToday = false;
    // Filled once by Init when unset and kept from then on, which also covers a save that has no
    // such date yet.
    DateTime firstLoginDate;
    int GameHour = 8;
    int GameMinute = 33;
    std::string cinemaName = "cinema";
    DateTime lastAttPopTime;
    double adRevenue = 0;
    double iapRevenue = 0;
    double adRevenue001Pool = 0;
    TimeSpan offLineTimePool;  // version 0
    std::optional<std::vector<int>> unlockedSpecialFacilityIds;

    // Buildings and currencies.
    OrderedMap<int, DistrictRecordData> districtRecordData;
    // Replaced by the configured amount when Init prepares a new record. The same holds for
    // epicKeyCount, while goldCoin keeps its default of 40.
    int diamond = 40;
    int commonKeyCount = 0;
    int rareKeyCount = 0;
    // Holds the keys of type SuperRare. Its starting amount comes from InitGoldKeyCount, so three
    // names meet in this one counter.
    int epicKeyCount = 0;
    int goldCoin = 40;
    // Cash now belongs to each level; the migration gives this amount to the first one.
    int Cash = 5000;  // version 0
    int BuildingWorkerMaxCount = 1;
    OrderedMap<int, GoldCoinBuildingRecordData> goldCoinBuildingRecordDatas;
    OrderedMap<std::string, int> guideStatistics;

    // Movies and movie tasks.
    OrderedMap<int, PellixQuenby::MovieRecordData> MovieRecordData;
    // A pool without a grade, next to the four graded counters below. AddGeneralDebrisCount has
    // one overload for each kind.
    int generalDebrisCount = 0;
    int cGeneralDebrisCount = 0;
    int bGeneralDebrisCount = 0;
    int aGeneralDebrisCount = 0;
    int sGeneralDebrisCount = 0;
    bool isGetNoviceSMovie = false;
    int GetSuperRareBoxCount = 0;
    // Entries can be null, so test each before use. Ownership is shared: a task obtained from the
    // list stays alive even if the list drops it.
    std::vector<std::shared_ptr<MovieTaskRecordData>> movieTaskRecordDatas;
    int versionMovieTask = 0;
    int adMovieTaskCd = 0;
    bool isMovieTaskEnable = false;
    // Refreshes used today. The roll-over sets it back to 0.
    int movieTaskRefreshCount = 0;
    std::vector<int> MoviesName;  // festival names still to hand out

    // The tutorial and the ranking.
    OrderedMap<std::string, bool> NoviceStates;
    DateTime LastRankStartDay;
    float PlayerCurrentProfit = 0;
    bool IsRankUnlock = false;
    bool HasRankReward = false;
    int RankRewardRank = -1;
    std::vector<RankRecordData> RankRecordDataList;
    float LastPlayerProfit1 = 0;
    std::vector<float> LastSimIncomeDic1;
    std::vector<int> LastSimNameDic1;
    float LastPlayerProfit2 = 0;
    std::vector<float> LastSimIncomeDic2;
    std::vector<int> LastSimNameDic2;

    // The season pass, before each cinema had its own.
    SeasonPassStates SeasonPassState = SeasonPassStates::Hidden;  // version 0
    DateTime SeasonStartTime;                                     // version 0
    bool IsPaidPassEnable = false;                                // version 0
    // Still in use for the whole record: unlike its neighbours it is not copied into a level by
    // the migration.
    int CurrentSeasonID = 1;
    int CurrentSeasonLevel = 0;                                   // version 0
    int SeasonTotalEXP = 0;                                       // version 0
    int CurrentSeasonLevelEXP = 0;                                // version 0
    std::optional<SeasonReward> FreeSeasonReward;                 // version 0
    // Starts out holding a reward, while FreeSeasonReward starts empty. The migration leaves both
    // empty.
    std::optional<SeasonReward> PaidSeasonReward{std::in_place};  // version 0
    // Emptied by the migration once its entries have been copied.
    std::optional<OrderedMap<int, int>> StarSpawnCount;           // version 0

    // The shop.
    DateTime lastRefreshOpenBoxTime;
    DateTime lastOpenBoxTime;
    int freeBoxCount = 6;
    int freeCount = 1;
    DateTime nextShopwindowAutoRefreshTime;
    // Callers hold references into this vector through GetShopwindowMovieData; growing or
    // replacing it makes them invalid.
    std::vector<ShopwindowMovieData> shopwindowMovies;
    // The 5 lasts until the first roll-over, which puts the configured daily amount here.
    int shopwindowAdRefreshCount = 5;
    int shopwindowDiscountLeft = 3;
    int shopwindowRefreshTotalTimes = 0;
    int closeBigCashAdTimes = 0;
    bool haveWatchedAd = false;
    OrderedMap<std::string, int> giftPacksBuyCountLeft;
    bool isNoAds = false;
    bool isFundUnlock = false;
    OrderedMap<int, bool> fundGettedInfos;
    OrderedMap<int, FundStateInfo> fundStateInfos;
    bool isOnlyOncePackShowed = false;
    DateTime endOnlyOncePackTime;
    // The roll-over clears it, so a time stored on one day does not carry into the next.
    DateTime lastMoviesPackTime;
    bool isRichPackShowedToday = false;
    std::optional<std::deque<DiyMoviePackInfo>> diyMoviePackInfos;
    int popupGiftListIndex0 = 0;
    int popupGiftListIndex1 = 0;
    int CurListIndex = 0;

    // Daily rewards and the business report.
    int upgradeFacilityRefitCount = 0;
    int refuseRateCount = 0;
    bool isPopupRate = false;
    std::string lastSignInDate;
    int signInDaysTotal = 0;
    bool isSignInToday = false;
    bool dailyFirstSignInPopped = false;
    float onlineTime = 0;  // seconds today
    // Holds the kReward numbers, one for each row of the reward table. Use OnlineTimeStates to
    // reach it, since the saved length may no longer fit the table.
    std::vector<int> onlineTimeRewardStates;
    std::shared_ptr<StatisticsRecordData> lastSaveInfo;
    std::optional<std::vector<std::shared_ptr<StatisticsRecordData>>> statisticsList;
    // After a roll-over this can point to the same object as lastSaveInfo. Until that one is
    // replaced, a change made through either pointer shows in both.
    std::shared_ptr<StatisticsRecordData> lastDaySaveInfo;

    // Boost items, and the tasks before each cinema had its own.
    bool IsSuperAccelerationEnable = false;
    OrderedMap<int, int> superAccelerationItems;
    // This and the other version 0 task fields are copied by the migration but not cleared, so
    // after it the level's own values are the ones to use.
    int MaxNormalTaskIndex = 0;                        // version 0
    int AdTaskIndex = 0;                               // version 0
    bool IsCurAdTaskClaimed = false;                   // version 0
    DateTime NextAdTaskFreshTime;                      // version 0
    std::optional<OrderedMap<int, int>> CurTaskIndex;  // version 0

    // Follows the order of the declarations above. A new field goes into both places, at the same
    // position.
    FIELDS(CurrentActivitySeason, LastActivitySeasonStartTime, IsActivityUnlock, ActivityDailyCoin,
           ActivityChallengeCoin, ActivityTaskRecordDataDic, ActivityShopBuyTimesDic, lastAccBuildAdTimes,
           AccBuildAdCounts, QuickPassDuration, analytics, exProfitPermanent, maxOffLineDuration, goldCoinCapacityAdd,
           goldCoinProfitAdd, isAutoCollectGoldCoin, durationAutoCollectGoldCoin, cashDiscountPermanent, Assistants,
           gameBriefInformation, boostProfitEndTime, eliteManagerRecordDatas, collectionRecordDatas, version, adjusts,
           isSocialLogined, selectedIosIcon, currentGameLevelID, maxUnlockedGameLevelID, GameLevelRecord, lastSynDate,
           isGiftPopedAtferOfflineToday, firstLoginDate, GameHour, GameMinute, cinemaName, lastAttPopTime, adRevenue,
           iapRevenue, adRevenue001Pool, offLineTimePool, unlockedSpecialFacilityIds, districtRecordData, diamond,
           commonKeyCount, rareKeyCount, epicKeyCount, goldCoin, Cash, BuildingWorkerMaxCount,
           goldCoinBuildingRecordDatas, guideStatistics, MovieRecordData, generalDebrisCount, cGeneralDebrisCount,
           bGeneralDebrisCount, aGeneralDebrisCount, sGeneralDebrisCount, isGetNoviceSMovie, GetSuperRareBoxCount,
           movieTaskRecordDatas, versionMovieTask, adMovieTaskCd, isMovieTaskEnable, movieTaskRefreshCount, MoviesName,
           NoviceStates, LastRankStartDay, PlayerCurrentProfit, IsRankUnlock, HasRankReward, RankRewardRank,
           RankRecordDataList, LastPlayerProfit1, LastSimIncomeDic1, LastSimNameDic1, LastPlayerProfit2,
           LastSimIncomeDic2, LastSimNameDic2, SeasonPassState, SeasonStartTime, IsPaidPassEnable, CurrentSeasonID,
           CurrentSeasonLevel, SeasonTotalEXP, CurrentSeasonLevelEXP, FreeSeasonReward, PaidSeasonReward,
           StarSpawnCount, lastRefreshOpenBoxTime, lastOpenBoxTime, freeBoxCount, freeCount,
           nextShopwindowAutoRefreshTime, shopwindowMovies, shopwindowAdRefreshCount, shopwindowDiscountLeft,
           shopwindowRefreshTotalTimes, closeBigCashAdTimes, haveWatchedAd, giftPacksBuyCountLeft, isNoAds,
           isFundUnlock, fundGettedInfos, fundStateInfos, isOnlyOncePackShowed, endOnlyOncePackTime, lastMoviesPackTime,
           isRichPackShowedToday, diyMoviePackInfos, popupGiftListIndex0, popupGiftListIndex1, CurListIndex,
           upgradeFacilityRefitCount, refuseRateCount, isPopupRate, lastSignInDate, signInDaysTotal, isSignInToday,
           dailyFirstSignInPopped, onlineTime, onlineTimeRewardStates, lastSaveInfo, statisticsList, lastDaySaveInfo,
           IsSuperAccelerationEnable, superAccelerationItems, MaxNormalTaskIndex, AdTaskIndex, IsCurAdTaskClaimed,
           NextAdTaskFreshTime, CurTaskIndex);

private:
    // Const, because this step copies from the old fields and leaves them as they were.
    void TransAdRecordToVersion1(GameLevelRecordData& level1Data) const;
    // Static, because nothing of the old record is carried over.
    static void TransBuffRecordToVersion2(GameLevelRecordData& level1Data);
    // Overwrites the starting cash that the lookup has just put into a new level record, so the
    // player's own amount wins.
    void TransEconomyRecordToVersion2(GameLevelRecordData& level1Data) const { level1Data.cash = Cash; }
    void TransMovieToVersion2();
    // Not const, unlike the other steps that copy into the level: it empties the old reward and
    // star fields as it goes.
    void TransSeasonRecordToVersion2(GameLevelRecordData& level1Data);
    void TransTaskRecordToVersion2(GameLevelRecordData& level1Data) const;

    // One for each row of the table, starting over when that has changed its length.
    std::vector<int>& OnlineTimeStates();
    // Makes a waiting reward ready if its time has come, and gives its state.
    int AdvanceOnlineTimeReward(int index);
};

}  // namespace PellixQuenby
