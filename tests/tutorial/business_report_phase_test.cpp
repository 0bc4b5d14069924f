#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/ui_probe.h"
#include "tutorial/lessons.h"

namespace Pellix {
namespace {

// The claim's tips wait through the business report's lesson, and then on while the report that it leaves open is
// read, rather than rise over the figures that the guide has just spoken of; back on the city they come.
TEST_F(Lessons, TipsThatWaitedForALessonWaitForThePageItLeavesOpen) {
    constexpr std::string_view kTip = "Tips/pane_icon/text";
    game.Run(
        "set /NoviceStates/BusinessReportPhase false\nraise 0.1\ntap MainPage/screeningRoomBtn\n"
        "tap MovieSchedulePage/applyBtn\nguide\nuntil StatisticsPage");
    ASSERT_FALSE(PellixNoviceManager::IsGuidePlaying());
    EXPECT_FALSE(game.RunUntil([&] { return Playtest::FindVisible(kTip) != nullptr; }, 3))
        << "a tip rose over the report";
    game.Run("tap StatisticsPage/frame/band/btnClose");
    EXPECT_TRUE(game.RunUntil([&] { return Playtest::FindVisible(kTip) != nullptr; }, 1));
}

// The business report is taller than the room between the info bar and the speech box: it rises no further than the
// bar, and shrinks until the box hides none of it.
TEST_F(Lessons, ARaisedPopUpStaysBetweenTheInfoBarAndTheSpeech) {
    game.Run("set /NoviceStates/BusinessReportPhase false\nraise 0.1");
    game.Run("tap MainPage/screeningRoomBtn\ntap MovieSchedulePage/applyBtn");
    game.Run("guide 4\nuntil GuideDialog\nwait 1");
    const auto shown = [](const char* path) {
        return Playtest::FindVisible(path)->GetComponent<RectTransform>()->ScreenRect();
    };
    const Rect report = shown("StatisticsPage/frame"), bar = shown("MainInfoBarPage/imageBg");
    EXPECT_LE(report.max.y, bar.min.y);
    EXPECT_EQ(Playtest::FindUiProblems(), std::vector<std::string>{});
    Tutorial().Skip();
    game.Run("wait 0.5");
    EXPECT_GT(shown("StatisticsPage/frame").Width(), report.Width()) << "the report takes back its size";
}

}  // namespace
}  // namespace Pellix
