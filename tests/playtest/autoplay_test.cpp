#include "playtest/session.h"
#include "simulation/game/current.h"
#include "support/testing.h"

namespace Playtest {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

TEST(Autoplay, DoesEveryChoreOfAYoungCinemaAndSpendsNoDiamonds) {
    Session session({.skipTutorial = true});
    session.Run("ready\nset /commonKeyCount 3\nset /MovieRecordData/101/DebrisCount 1");
    const int diamonds = Pellix::SaveRecord().diamond;
    const std::string summary = session.Run("autoplay 180");
    for (const std::string chore : {"tasks", "boxes", "shows", "movie_stars", "upgrades"})
        EXPECT_THAT(summary, ContainsRegex('"' + chore + "\":[1-9]"));
    EXPECT_GE(Pellix::SaveRecord().diamond, diamonds);
}

TEST(Autoplay, FindsSomethingToBuyWithinHalfAMinuteOfTheTutorialsEnd) {
    Session session({});
    session.Run("ready\nguide");
    EXPECT_THAT(session.Run("autoplay 30"), ContainsRegex(R"("first_purchase":([0-9]|[12][0-9]|30),)"));
}

TEST(Autoplay, MovesOnToTheNextCinema) {
    Session session({.skipTutorial = true});
    session.Run("ready\nmax-out\nfill-schedule");
    EXPECT_THAT(session.Run("autoplay 150"), HasSubstr(R"("cinema":2)"));
}

}  // namespace
}  // namespace Playtest
