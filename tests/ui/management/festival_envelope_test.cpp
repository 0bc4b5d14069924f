/*
 * Takes one movie task round its cycle, from completed through cooldown to unlocked. The row is
 * bound to the task in the save record itself, so the test reads from that record the state that
 * each tap leaves.
 */
#include "data/save/record_manager.h"
#include "data/settings/ui_config.h"
#include "framework/ui/ui_manager.h"
#include "playtest/session.h"
#include "support/testing.h"
#include "ui/management/tasks/movie_task_manager.h"
#include "ui/management/tasks/movie_task_row.h"

using namespace Pellix;

// No page lists envelopes, so the test lays one over the festivals' page.
TEST(FestivalEnvelope, FollowsItsTaskFromTheRewardToTheNextInvitation) {
    Playtest::Session game{{.step = 0.05f, .skipTutorial = true}};
    game.Run("ready\nwait 1");
    const auto page = PellixUIManager::Open(UIConfig::Instance()->MovieTaskPage);
    const auto task = PellixRecordManager::Data()->GetMovieTaskRecordDataByIndex(0);
    Template("MovieTaskEnvelope").Instantiate<MovieTaskRow>(&page->Object())->SetData(task);
    game.Run("wait 1\nuntil MovieTaskEnvelope/btnOpen\nexpect-no-problems");

    // Completion is written straight into the record, with no film played; the row has to follow
    // it and offer btnGet.
    task->movieTaskState = MovieTaskState::Completed;
    game.Run("tap MovieTaskEnvelope/btnGet\nwait 3\nuntil MovieTaskEnvelope/slider");
    EXPECT_EQ(task->movieTaskState, MovieTaskState::Cooldown);

    game.Run("tap MovieTaskEnvelope/btnSkip\nwait 8\ngone MovieTaskEnvelope/slider");
    EXPECT_EQ(task->movieTaskState, MovieTaskState::Unlocked);
}
