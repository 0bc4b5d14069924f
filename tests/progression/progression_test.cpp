/*
 * Plays a session with the tutorial skipped and checks the statistics page and the chain of
 * activity tasks against the managers that hold their data.
 */
#include "framework/ui/ui_manager.h"
#include "playtest/session.h"
#include "progression/activity/activity_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/current.h"
#include "support/testing.h"

using namespace Pellix;

namespace {

struct ProgressionTest : testing::Test {
    // The session member is built before this body runs, so each test starts with the game ready.
    ProgressionTest() { session.Run("ready"); }
    Playtest::Session session{{.skipTutorial = true}};
};

TEST_F(ProgressionTest, TheReportShowsTheSimulationsFiguresEvenPastTheLastGoal) {
    constexpr int kMoreThanAllGoals = 500;
    SaveRecord().statisticsList.emplace(kMoreThanAllGoals, std::make_shared<StatisticsRecordData>());
    session.Run("tap btnStatistics\nuntil StatisticsPage/btnClose");
    const PellixDistrictsManager& cinema = *PellixDistrictsManager::Current;
    const std::pair<std::string, float> lines[] = {{"lineTickets", cinema.GetTotalScreeningRoomProfitPerDay()},
                                                   {"lineSales", cinema.GetTotalSalesIncomePerDay()},
                                                   {"lineTips", cinema.GetTotalTipsPerDay()},
                                                   {"lineTotal", cinema.GetTotalProfitPerDay()}};
    // Incomes are cut to whole numbers before formatting, so 12.9 is expected as the text for 12.
    // Each line has its own check, so one mismatch does not hide the others.
    for (const auto& [line, income] : lines)
        EXPECT_NO_THROW(
            session.Run("expect " + line + "/textIncome " + PellixUIManager::GetMoneyStr(TruncToInt(income))));
}

TEST_F(ProgressionTest, ClaimingATaskAgainRevealsItsSuccessorOnlyOnce) {
    constexpr int kHeadOfAChain = 107;
    PellixActivityManager& event = *PellixActivityManager::Instance();
    event.StartNewActivity(false);
    // Counted once the activity has started. The two calls below may add one entry between them,
    // so the repeated claim must add none.
    const size_t shown = event.RuntimeShowedActivityTaskDic.size();
    event.CompleteTask(kHeadOfAChain);
    event.CompleteTask(kHeadOfAChain);
    EXPECT_EQ(event.RuntimeShowedActivityTaskDic.size(), shown + 1);
}

}  // namespace
