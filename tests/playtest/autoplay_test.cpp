#include <fmt/format.h>

#include <regex>

#include "playtest/session.h"
#include "simulation/game/current.h"
#include "support/testing.h"

namespace Playtest {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

TEST(Autoplay, DoesEveryChoreOfAYoungCinema) {
    Session session({.skipTutorial = true});
    session.Run("ready\nset /commonKeyCount 3\nset /MovieRecordData/101/DebrisCount 1");
    const std::string summary = session.Run("autoplay 300");
    for (const std::string chore : {"tasks", "boxes", "shows", "movie_stars", "upgrades", "singles", "coin_buildings"})
        EXPECT_THAT(summary, ContainsRegex('"' + chore + "\":[1-9]"));
}

// Diamonds and gold coins go on what only they buy, and the coins are fetched from their buildings.
TEST(Autoplay, SpendsDiamondsAndGoldCoinsOnlyOnWhatCashCannotBuy) {
    Session session({.skipTutorial = true});
    session.Run("ready\nmax-out\nset /diamond 2000\nset /goldCoin 0");
    session.Run(R"(set /goldCoinBuildingRecordDatas/1 {"id":1,"level":6,"goldCoin":30.5})");
    const std::string summary = session.Run("autoplay 150");
    EXPECT_THAT(summary, HasSubstr(R"("singles_at_top":3,)"));
    EXPECT_THAT(summary, ContainsRegex(R"("coin_buildings":[1-9])"));
    EXPECT_GE(Pellix::SaveRecord().goldCoin, 30);
}

TEST(Autoplay, FindsSomethingToBuyWithinHalfAMinuteOfTheTutorialsEnd) {
    Session session({});
    session.Run("ready\nguide");
    EXPECT_THAT(session.Run("autoplay 30"), ContainsRegex(R"("first_purchase":([0-9]|[12][0-9]|30),)"));
}

TEST(Autoplay, OpensTheTaskBoxOfACinemaWhoseTasksAreDone) {
    Session session({.skipTutorial = true});
    session.Run("ready\nset /GameLevelRecord/1/MaxNormalTaskIndex 88");
    const int diamonds = Pellix::SaveRecord().diamond;
    EXPECT_THAT(session.Run("autoplay 40"), HasSubstr(R"("task_boxes":1,)"));
    EXPECT_GE(Pellix::SaveRecord().diamond, diamonds + 300);
}

// A cinema left behind keeps its cash; once the one at hand has nothing to buy, play goes back to spend it there, or
// to spend diamonds on what is left of it.
void GoBackToTheFirstCinemaWith(const char* saved) {
    Session session({.skipTutorial = true});
    session.Run("ready\nset /maxUnlockedGameLevelID 2\ncinema 2\nmax-out\nset /diamond 0");
    session.Run(saved);
    EXPECT_THAT(session.Run("autoplay 240"), ContainsRegex(R"("returns":[1-9])"));
}

TEST(Autoplay, GoesBackToAnEarlierCinemaThatHasSavedUp) {
    GoBackToTheFirstCinemaWith("set /GameLevelRecord/1/cash 100000");
    EXPECT_LT(Pellix::SaveRecord().GetGameLevelRecordData(1).cash, 100000);
}

TEST(Autoplay, GoesBackToSpendDiamondsOnAnEarlierCinema) {
    GoBackToTheFirstCinemaWith("set /diamond 2000\nset /GameLevelRecord/1/cash 0");
    EXPECT_GT(Pellix::SaveRecord().GetGameLevelRecordData(1).GetSingleFacilityRecordData(1099001).level, 0);
}

// Saved-up cash is a reason to go back only for what the earlier cinema can buy with it now: not for parts that wait
// on a dearer main body, nor while that main body is being built.
struct LeftBehind {
    int cash;
    bool isBuilding;
    int cinemaToPlay;
};

class GoingBack : public testing::TestWithParam<LeftBehind> {};

TEST_P(GoingBack, PaysOnlyForWhatTheEarlierCinemaCanBuyNow) {
    Session session({.skipTutorial = true});
    // The first cinema's plaza with its main body a level short of the top (52,000) and its parts as high as it
    // lets them go; a part's next level costs less than 30,000.
    session.Run("ready\nmax-out");
    session.Run(R"(set /districtRecordData/1002/facilitiesLevel {"1002001":2,"1002002":6,"1002003":6,"1002004":6,)"
                R"("1002005":6,"1002006":6,"1002007":6,"1002008":6,"1002009":6})");
    if (GetParam().isBuilding)
        session.Run(
            "set /districtRecordData/1002/facilitiesLevel/1002001 3\n"
            "set /districtRecordData/1002/pellixDistrictState 1\n"
            R"(set /districtRecordData/1002/BuildCompleteTime "2999-01-01T00:00:00")");
    session.Run("set /maxUnlockedGameLevelID 2\ncinema 2\nmax-out\nset /diamond 0\nset /goldCoin 0");
    session.Run(fmt::format("set /GameLevelRecord/1/cash {}", GetParam().cash));
    EXPECT_THAT(session.Run("where-next"), HasSubstr(fmt::format(R"("cinema":{})", GetParam().cinemaToPlay)));
}

INSTANTIATE_TEST_SUITE_P(Cases, GoingBack,
                         testing::Values(LeftBehind{30000, false, 2}, LeftBehind{60000, false, 1},
                                         LeftBehind{60000, true, 2}));

// A cinema whose last level waits on diamonds, with its tasks done, has no play left: its cash buys nothing more. Play
// goes back to an earlier one to save up and claim tasks there, rather than wait where only diamonds would help.
TEST(Autoplay, LeavesACinemaThatWaitsOnlyForDiamonds) {
    Session session({.skipTutorial = true});
    session.Run("ready\nset /maxUnlockedGameLevelID 2\ncinema 2\nmax-out\ncinema 1");
    // The second cinema's ticket office decoration a level short of its top, which costs diamonds.
    session.Run("set /districtRecordData/2003/facilitiesLevel/2003007 9\ncinema 2");
    session.Run("set /diamond 0\nset /goldCoin 0\nset /GameLevelRecord/2/MaxNormalTaskIndex 88");
    session.Run("set /GameLevelRecord/1/cash 0");
    EXPECT_THAT(session.Run("where-next"), HasSubstr(R"("cinema":1)"));
    // With its tasks left, it stays to do them.
    session.Run("set /GameLevelRecord/2/MaxNormalTaskIndex 80");
    EXPECT_THAT(session.Run("where-next"), HasSubstr(R"("cinema":2)"));
}

// Free boxes come every 20 minutes, with new movies to schedule: neither brings a cinema nearer its finish, so neither
// ends a wait. Here the last thing to buy is gone within the first minutes.
TEST(Autoplay, CountsAWaitOnlyUntilSomethingIsBoughtOrClaimed) {
    Session session({.skipTutorial = true});
    session.Run("ready\nmax-out\nset /GameLevelRecord/1/MaxNormalTaskIndex 88\nset /diamond 0\nset /goldCoin 0");
    const std::string summary = session.Run("autoplay 1500 stay");
    EXPECT_THAT(summary, ContainsRegex(R"("boxes":[1-9][0-9]*,)"));
    std::smatch wait;
    ASSERT_TRUE(std::regex_search(summary, wait, std::regex(R"("longest_wait":([0-9]+),)")));
    EXPECT_GT(std::stoi(wait[1]), 1300);
}

TEST(Autoplay, MovesOnToTheNextCinema) {
    Session session({.skipTutorial = true});
    session.Run("ready\nmax-out\nfill-schedule");
    EXPECT_THAT(session.Run("autoplay 150"), HasSubstr(R"("cinema":2)"));
}

}  // namespace
}  // namespace Playtest
