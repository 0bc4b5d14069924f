/*
 * Plays the second room's lesson from two starts, a closed refit page and a tap on district 701,
 * until that district's main body is at level 1. The first start runs once for each screen; the
 * skip test leaves at the speech instead. MakeSecondRoomDue comes first, as it resets the saved
 * phase.
 */
#include "engine/text/format.h"
#include "tutorial/lessons.h"

namespace Pellix {
namespace {

// The other lessons are played on these screens by their scripts (tests/CMakeLists.txt).
struct Screen {
    Vec2i size;
    const char* language;
};

class SecondRoomOnEveryScreen : public Lessons, public testing::WithParamInterface<Screen> {
protected:
    // The lambda runs at once because the base needs its options, size and language included,
    // before this body starts.
    SecondRoomOnEveryScreen()
        : Lessons([] {
              Playtest::Options options = PastTheTutorial();
              options.size = GetParam().size;
              options.language = GetParam().language;
              return options;
          }()) {}
};

TEST_P(SecondRoomOnEveryScreen, TheSecondRoomIsBuiltAfterAPageCloses) {
    MakeSecondRoomDue();
    CloseARefitPage();
    game.Run("guide");
    EXPECT_EQ(Cinema().DistrictControllers.at(701)->MainBodyController->Level, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, SecondRoomOnEveryScreen,
                         testing::Values(Screen{{720, 1280}, "English"}, Screen{{768, 1024}, "Spanish"},
                                         Screen{{900, 1200}, "German"}, Screen{{1080, 2520}, "Japanese"},
                                         Screen{{1440, 3200}, "Russian"}),
                         [](const testing::TestParamInfo<Screen>& screen) {
                             // Names such as 720x1280 leave the language out, so two screens of
                             // one size would clash.
                             return Format("{0}x{1}", screen.param.size.x, screen.param.size.y);
                         });

TEST_F(Lessons, TheSecondRoomIsJoinedOnItsPlot) {
    MakeSecondRoomDue();
    game.Run("tap district:701");
    // The tap alone has brought the lesson to step 4.
    EXPECT_EQ(Tutorial().CurStep(), 4);
    game.Run("guide");
    EXPECT_EQ(Cinema().DistrictControllers.at(701)->MainBodyController->Level, 1);
}

TEST_F(Lessons, SkippingASpeechStartsNoFurtherStep) {
    MakeSecondRoomDue();
    CloseARefitPage();
    game.Run("until GuideDialog");
    Tutorial().Skip();
    EXPECT_EQ(Tutorial().CurStep(), 0);
    ExpectFreePlay(game);
}

}  // namespace
}  // namespace Pellix
