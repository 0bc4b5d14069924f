/*
 * Drives a debug session to the console, works its rows by their visible labels and reads the
 * outcome from the session's text output and the time scale. A second test feeds the error log
 * directly.
 */
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/debug/gm_manager.h"
#include "playtest/session.h"
#include "support/testing.h"

using namespace PellixQuenby;
using testing::HasSubstr;
using testing::Not;

namespace {

Playtest::Options DebugRun() {
    Playtest::Options options;
    options.debug = options.skipTutorial = true;
    return options;
}

void Press(Playtest::Session& session, std::string_view label) {
    // A label that is not on show taps nothing and raises no error here; only the caller's next
    // expectation tells.
    for (const Ref<Text>& text : GMManager::Instance()->Object().GetComponentsInChildren<Text>())
        if (text->GetText() == label) session.Tap(text->GetRect().ScreenPoint());
    session.Wait(0.1);
}

TEST(DebugConsole, OpensOnlyOverALevelAndRunsTheRowsOfOtherSystems) {
    Playtest::Session session(DebugRun());
    session.RunUntil([] { return static_cast<bool>(Scenes::FindObject("GMCanvas")); }, 1);
    // Pressed before the session has reported ready, so the console must stay shut.
    GMManager::Instance()->Find<Button>("gmButton")->Press();
    EXPECT_THAT(session.Run("ready\nui"), Not(HasSubstr("DEBUGGER")));

    session.Run("tap gmButton\nwait 0.1");
    Press(session, "加速 x1.25");
    EXPECT_EQ(Time::Scale(), 1.25f);
    for (const std::string tab : {"System", "Screen", "Quality", "Environment"}) {
        Press(session, tab);
        EXPECT_THAT(session.Run("ui"), HasSubstr(tab + " Information"));
    }
    EXPECT_THAT(session.Run("tap gmButton\nui"), Not(HasSubstr("DEBUGGER")));
}

TEST(DebugConsole, KeepsTheLatestErrorsAndNothingElse) {
    DebugLog log;
    // 0 to 200 makes 201 errors, one more than the log holds, so "0" drops out and "1" is the
    // oldest. The warnings take up no room.
    for (int i = 0; i <= 200; ++i) {
        log.Add(Log::Severity::Error, std::to_string(i));
        log.Add(Log::Severity::Warning, "noise");
    }
    ASSERT_EQ(log.Entries().size(), 200u);
    EXPECT_EQ(log.Entries().front().message, "1");
    EXPECT_EQ(log.Entries().back().message, "200");
}

}  // namespace
