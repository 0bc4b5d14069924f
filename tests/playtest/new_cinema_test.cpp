#include "data/config/table_manager.h"
#include "playtest/session.h"
#include "simulation/game/current.h"
#include "support/testing.h"

namespace Playtest {
namespace {

// A cinema that opens with more cash than its first office holds loses every tip, sale and ticket until the player
// spends, so each one must start below its cap and earn from its first game hour.
TEST(NewCinema, EarnsFromItsFirstHour) {
    Session session({.skipTutorial = true});
    session.Run("ready");
    for (const Cfg::IdleGame::LevelData& cinema : Pellix::TableManager::TbLevels().DataList()) {
        session.Run(fmt::format("cinema {}\nwait 40", cinema.Id));
        EXPECT_GT(Pellix::CinemaRecord().cash, cinema.InitCashCount) << "cinema " << cinema.Id;
    }
}

}  // namespace
}  // namespace Playtest
