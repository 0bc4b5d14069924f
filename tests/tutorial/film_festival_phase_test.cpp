#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/ui_probe.h"
#include "tutorial/lessons.h"

namespace Pellix {
namespace {

// The festival page fills the screen and has no room above it, so the speech box must find its room at the page's
// foot; pushed up, the page would lose its title and tabs over the top.
TEST_F(Lessons, SpeechOverAFullPageLeavesItsTitleAndTabsOnScreen) {
    game.Run("set /NoviceStates/FilmFestivalPhase false\nraise 0.2\nwait 2");
    CloseARefitPage();
    game.Run("guide 2\nuntil GuideDialog\nwait 1");
    const Rect screen{{0, 0}, PellixUIManager::ScreenSize()};
    for (const char* path : {"MovieTaskPage/textTitle", "MovieTaskPage/Btn_leftButton"}) {
        const Rect shown = Playtest::FindVisible(path)->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_FLOAT_EQ(shown.Intersection(screen).Height(), shown.Height()) << path;
    }
    Tutorial().Skip();
    game.Run("wait 0.5");
    const Rect list = Playtest::FindVisible("MovieTaskPage/recyclingList")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_LT(list.min.y, 40) << "the page takes back its foot once the speech is gone";
}

}  // namespace
}  // namespace Pellix
