#include <nlohmann/json.hpp>

#include "playtest/session.h"
#include "support/testing.h"

namespace Playtest {
namespace {

using Json = nlohmann::json;

// At the top level every movie holds one hour a day, so the rooms show all day long and then go dark: while they
// show, hardly anyone who comes into the hall goes home without a show, and once they are dark almost everyone does.
TEST(Walkouts, CountThoseWhomTheDarkRoomsSendHome) {
    Session session({.skipTutorial = true});
    session.Run("ready\ncinema 1\nmax-out\nfill-schedule\nwait 5");
    const Json showing = Json::parse(session.Run("walkouts 240"));
    const Json dark = Json::parse(session.Run("walkouts 240"));
    EXPECT_GT(showing.at("came_into_the_hall").get<int>(), 100);
    EXPECT_LT(showing.at("share").get<double>(), 0.05);
    EXPECT_GT(dark.at("came_into_the_hall").get<int>(), 100);
    EXPECT_GT(dark.at("share").get<double>(), 0.9);
}

}  // namespace
}  // namespace Playtest
