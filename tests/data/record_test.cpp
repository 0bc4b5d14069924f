/*
 * Checks the rules of the live record: money and its limits, boosts, the daily rollover, the shop,
 * rewards and movie tasks. A test sets up record fields or configuration, calls the record's
 * methods, moves the device's clock where time matters, and compares the fields and answers that
 * result. Where calls build on one another, their order is part of what is checked.
 */
#include "data/record_fixture.h"
#include "data/settings/store_config.h"
#include "framework/core/messenger.h"
#include "simulation/movies/movies_manager.h"

namespace Pellix {
namespace {

using namespace testing;
using RecordTest = RecordFixture;

constexpr double kHour = 3600, kDay = 24 * kHour;

TEST_F(RecordTest, OnlyEarningsStopAtTheOfficeCap) {
    // With a cap of 10,000, 9,000 and 2,000 earned stop at 10,000, but 12,000 already held is not
    // cut down to it. A gift passes the cap, a loss stops at 0, and sums that would overflow an
    // int are held at kIntMax or at the cap.
    Config().OfficeMoneyMax = {10'000, 20'000};
    const struct {
        int cash, change;
        bool isGift;
        int expected;
    } cases[] = {
        {9'000, 2'000, false, 10'000}, {12'000, 500, false, 12'000},    {12'000, 500, true, 12'500},
        {300, -500, false, 0},         {kIntMax - 1, 9, true, kIntMax}, {5, kIntMax, false, 10'000},
    };
    Tracked listener;
    // Neighbouring cases expect different sums and none expects -1, so a missing announcement
    // cannot pass on a value left from before.
    int announced = -1;
    Messenger<int>::AddListener("OnCashUpdate", &listener, [&](int cash) { announced = cash; });
    for (const auto& [cash, change, isGift, expected] : cases) {
        Cinema().cash = cash;
        Cinema().AddCash(change, isGift);
        EXPECT_EQ(Cinema().cash, expected);
        EXPECT_EQ(announced, expected);
    }
}

TEST_F(RecordTest, EachCinemaHasItsOwnOfficeAndKeepsItsTasks) {
    Config().OfficeMoneyMax = {10'000, 20'000};
    // A facility at level 5 leaves the cap at the first entry; it is the change to cinema 2 that
    // brings the second.
    SetLevel(2001001, 5);
    EXPECT_EQ(Cinema().GetCashCap(), 10'000);
    Record().currentGameLevelID = 2;
    EXPECT_EQ(Cinema().GetCashCap(), 20'000);

    Cinema().MaxNormalTaskIndex = 9;
    Record().Init(false);
    EXPECT_EQ(Cinema().MaxNormalTaskIndex, 9);
    // The first Init keeps the 9; a zero here makes the next one clear it.
    Cinema().IsNeedForcedRefresh = 0;
    Record().Init(false);
    EXPECT_EQ(Cinema().MaxNormalTaskIndex, 0);
}

TEST_F(RecordTest, CurrenciesHaveACapButNoFloor) {
    Tracked listener;
    int announcedCoins = 0;
    Messenger<int>::AddListener("OnGoldCoinUpdate", &listener, [&](int coins) { announcedCoins = coins; });
    // A blank record holds 40 coins, so spending 50 leaves -10.
    Record().AddGoldCoin(-50);
    EXPECT_EQ(announcedCoins, -10);
    Record().AddDiamond(kIntMax);
    EXPECT_EQ(Record().diamond, 1'000'000'000);
    // Daily coins do stop at nothing: 7 less 10 gives 0, not -3.
    Record().AddActivityDailyCoin(7);
    Record().MinusActivityDailyCoin(10);
    EXPECT_EQ(Record().ActivityDailyCoin, 0);
}

TEST_F(RecordTest, BoostsAddUpToALimitEvenWhenTheClockGoesBack) {
    Config().BoostProfitMaxTime = 1500;
    // Each call adds 600 seconds to what is left; the third would make 1,800 and is cut to 1,500.
    for (const int expected : {600, 1200, 1500}) {
        Cinema().AddBoostProfitTime();
        EXPECT_EQ(Cinema().GetBoostProfitTimeCD().TotalSeconds(), expected);
    }
    Cinema().ActiveSuperAcceleration(1);
    const TimeSpan fullLength = Cinema().GetSuperAccelerationTimeLeft();
    // Measured plainly against a clock ten hours back, the boost would have 37,500 seconds left.
    // The time left must not exceed what was granted.
    MoveClock(-10 * kHour);
    EXPECT_EQ(Cinema().GetBoostProfitTimeCD().TotalSeconds(), 1500);
    EXPECT_EQ(Cinema().GetSuperAccelerationTimeLeft(), fullLength);
    // Without a valid id the acceleration is off, even with its time not yet run out.
    Cinema().superAccelerationId = -1;
    EXPECT_FALSE(Cinema().IsSuperAccelerating());
}

TEST_F(RecordTest, TheDayRollsOverOnceAndNeverBackwards) {
    Record().Init(true);
    const auto spendTheDay = [] {
        Record().SignIn();
        Record().SubGiftPackBuyCount("LuckyGemPack");
    };
    spendTheDay();
    Record().SubGiftPackBuyCount("BeginnerPack");
    // Gives the rollover a summary to hand on; two empty pointers would also compare equal at the
    // end.
    Record().lastSaveInfo = std::make_shared<StatisticsRecordData>(StatisticsRecordData{DateTime::Now()});
    // Twelve hours to the next day means that the test starts at noon.
    EXPECT_EQ(Record().GetNextDayCd().TotalHours(), 12);

    // One hour on is still the same day, three days back is an earlier one, and three days forward
    // only returns to the first. None may restore the sign-in or the daily pack.
    for (const double step : {kHour, -3 * kDay, 3 * kDay}) {
        MoveClock(step);
        Record().SynDate(TimeManager::GetDateStr());
        EXPECT_TRUE(Record().isSignInToday);
        EXPECT_EQ(Record().GetGiftPackBuyCountLeft("LuckyGemPack"), 0);
    }
    MoveClock(3 * kDay);
    Record().SynDate(TimeManager::GetDateStr());
    EXPECT_FALSE(Record().isSignInToday);
    EXPECT_EQ(Record().GetGiftPackBuyCountLeft("LuckyGemPack"), 1);
    // The rollover restores the daily pack, but this one stays sold out.
    EXPECT_EQ(Record().GetGiftPackBuyCountLeft("BeginnerPack"), 0);
    EXPECT_EQ(Record().shopwindowRefreshTotalTimes, 2);
    EXPECT_EQ(Record().lastDaySaveInfo, Record().lastSaveInfo);
}

TEST_F(RecordTest, EveryThirdShelfAfterTheFirstIsDiscounted) {
    std::vector<int> discounted;
    for (int shelf = 1; shelf <= 10; ++shelf) {
        // The record itself counts the shelves, so one record must serve the whole loop.
        Record().ResetShopwindow(1);
        if (std::ranges::any_of(Record().shopwindowMovies, &ShopwindowMovieData::isDiscount))
            discounted.push_back(shelf);
    }
    EXPECT_THAT(discounted, ElementsAre(4, 7, 10));
}

TEST_F(RecordTest, FreeBoxesWaitBetweenOpeningsAndRefill) {
    const PellixStoreConfig& store = *PellixStoreConfig::Instance();
    Record().CheckOpenBoxRefresh();
    Record().AddFreeBoxCount(-1);
    Record().SynOpenBoxTime();
    // The cooldowns are set in minutes and Pass takes seconds; this stops one second short of the
    // first.
    Pass(store.FreeBoxCd * 60 - 1);
    EXPECT_FALSE(Record().IsFreeBoxReady());
    Pass(1);
    Record().CheckOpenBoxRefresh();
    EXPECT_TRUE(Record().IsFreeBoxReady());
    // The end of the wait lets the next box be opened but does not give the used one back; that
    // takes the longer refresh below.
    EXPECT_EQ(Record().freeBoxCount, store.FreeBoxCount - 1);
    Pass(store.RefreshOpenBoxCd * 60);
    Record().CheckOpenBoxRefresh();
    EXPECT_EQ(Record().freeBoxCount, store.FreeBoxCount);
}

TEST_F(RecordTest, GiftOffersAlternateBetweenListsAndSkipWhatIsSoldOut) {
    PellixStoreConfig::Instance()->PopupGiftList0 = {"BeginnerPack", "RichPack"};
    PellixStoreConfig::Instance()->PopupGiftList1 = {"LuckyGemPack"};
    // One purchase sells this pack out, so the first list offers its second entry, both now and
    // when its turn comes again.
    Record().SubGiftPackBuyCount("BeginnerPack");
    for (const char* expected : {"RichPack", "LuckyGemPack", "RichPack"})
        EXPECT_EQ(Record().GetPopUpGiftIap(), expected);
    Record().SubGiftPackBuyCount("NoSuchPack");
    EXPECT_FALSE(Record().giftPacksBuyCountLeft.contains("NoSuchPack"));
}

TEST_F(RecordTest, DiySlotsRunFromBestToWorst) {
    using enum MovieQualityType;
    // Slots count from 0, so this fills the second. Setting one slot lays out all four, and a
    // movie id of 0 marks those still empty.
    Record().SetDiySlotMovie("FavesPick6", 1, 401);
    EXPECT_THAT(Record().GetDiyMoviePackInfo("FavesPick6").diyMovieSlotInfos,
                ElementsAre(FieldsAre(0, SPlus, 0), FieldsAre(1, S, 401), FieldsAre(2, S, 0), FieldsAre(3, A, 0)));
}

TEST_F(RecordTest, OnlineRewardsRipenInOrderAndReportsRunOut) {
    Record().onlineTime = TableManager::TbOnlineTime().GetById(2).Time * 60;
    EXPECT_TRUE(Record().HasOnlineTimeRewardReady());
    EXPECT_EQ(Record().GetOnlineTimeRewardState(1), RecordData::kRewardWaiting);
    // This call moves the first reward from waiting to ready, so the two state checks must stand
    // on either side of it.
    EXPECT_EQ(Record().NextOnlineTimeRewardUnready(), 2);
    EXPECT_EQ(Record().GetOnlineTimeRewardState(1), RecordData::kRewardReady);

    // One report for each row of the table uses up the rewards, however many rows there are.
    for (size_t i = 0; i < TableManager::TbDailyIncome().DataList().size(); ++i)
        Record().SetStatisticsLevel(std::make_shared<StatisticsRecordData>());
    EXPECT_FALSE(Record().CheckShowStatisticsReward());
}

TEST_F(RecordTest, AMovieUpgradeTakesItsOwnPiecesFirst) {
    // The price is the entry of the level to be reached: level 2 takes 20, here 5 own pieces and
    // 15 general ones. Level 3 takes 40 of 145 and leaves 105, which buy nothing more since the
    // list ends there.
    Config().MovieLevelUpRequiredDebrisCount = {0, 10, 20, 40};
    Record().bGeneralDebrisCount = 15;
    MovieRecordData movie{.MovieId = 201, .Level = 1, .DebrisCount = 5};
    EXPECT_TRUE(movie.CanUpgrade());
    EXPECT_FALSE(movie.CanUpgradeWithoutGeneralFragmentation());
    movie.UpgradeMovie();
    EXPECT_EQ(std::tuple(movie.Level, movie.DebrisCount, Record().bGeneralDebrisCount), std::tuple(2, 0, 0));
    movie.DebrisCount = 145;
    movie.UpgradeMovie();
    EXPECT_EQ(std::tuple(movie.Level, movie.DebrisCount, movie.CanUpgrade()), std::tuple(3, 105, false));
}

TEST_F(RecordTest, AMovieTaskRaisesOneSlotAtMost) {
    using enum MovieQualityType;
    PellixMoviesManager::GetMovieRecordData(401)->Level = Config().MovieMaxLevel();
    PellixMoviesManager::GetMovieRecordData(301)->Level = 1;
    // Compared with the first result, the second changes only the middle slot, from A at level 1
    // to S at level 0, and the third only raises that slot's level to 2. The first slot is already
    // at the highest level.
    const auto slotsAt = [](MovieTaskDifficulty difficulty) {
        MovieTaskRecordData task;
        task.MovieTaskDifficulty = difficulty;
        task.AddSlotInfos(false, 3, {401, 301, 101});
        std::vector<std::pair<MovieQualityType, int>> slots;
        for (const MovieTaskSlotInfo& slot : task.slotInfos) slots.emplace_back(slot.movieQualityType, slot.movieLevel);
        return slots;
    };
    EXPECT_THAT(slotsAt(MovieTaskDifficulty::x), ElementsAre(Pair(S, 5), Pair(A, 1), Pair(C, 0)));
    EXPECT_THAT(slotsAt(MovieTaskDifficulty::y), ElementsAre(Pair(S, 5), Pair(S, 0), Pair(C, 0)));
    EXPECT_THAT(slotsAt(MovieTaskDifficulty::z), ElementsAre(Pair(S, 5), Pair(A, 2), Pair(C, 0)));
}

TEST_F(RecordTest, AMovieTaskFillsItsSlotsAndCountsDown) {
    MovieTaskRecordData task(3, 0);
    task.ResetSlotInfos();
    ASSERT_EQ(Count(task.slotInfos), TableManager::TbMovieTask().GetById(3).Slot);
    task.ResetGuideSlotInfo();
    for (const auto& [slot, movie] : {std::pair{0, 101}, {1, 201}, {2, 102}}) task.SelectSlotMovie(slot, movie);
    EXPECT_TRUE(task.IsAllUnfixedSlotReady());
    // Takes 201 out of slot 1 and leaves 101 in slot 0, so slot 1 is the first to fill again.
    task.RemoveHighLevelMovie();
    EXPECT_EQ(task.GetFirstUnreadySlotIndex(), 1);

    task.ResetCooldownStartTime();
    Pass(20);
    EXPECT_NEAR(task.GetCooldownCd(), 40, 1e-3);
    // A start a day ahead, as after the clock is turned back, would plainly give 86,440 seconds;
    // the wait is held to its full 60.
    task.taskCdStartTime += kDay;
    EXPECT_EQ(task.GetCooldownCd(), 60);
}

}  // namespace
}  // namespace Pellix
