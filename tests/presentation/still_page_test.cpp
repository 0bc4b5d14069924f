#include "platform/gl/renderer.h"
#include "playtest/screen.h"
#include "playtest/session.h"
#include "support/testing.h"

namespace Pellix {
namespace {

using Platform::Renderer;

// Under a dialog that stands still the crowd goes on walking and the hud goes on counting. A renderer that keeps the
// dialog's box as the frame before left it draws, byte for byte, the frames of one that draws the city whole and lays
// all of the pages over it, as it does when its pages are not made ready before the city, even after the city was drawn
// alone.
TEST(StillPage, AFrameThatKeepsTheDialogIsTheFrameDrawnWhole) {
    Playtest::Session session({.skipTutorial = true});
    session.Run("ready\ncrowd 200\nwait 20\nopen CommonPop\nwait 2");
    Playtest::OffscreenRenderer(Renderer::Quality::Plain);  // for its context
    Renderer keeping(Renderer::Quality::Plain), whole(Renderer::Quality::Plain);
    std::vector<uint8_t> before;
    long kept = 0;
    int moved = 0;
    for (int frame = 0; frame < 6; ++frame) {
        // The city drawn alone, as when it is timed apart, writes over the dialog's box.
        if (frame == 3) {
            Platform::DrawStats alone;
            keeping.DrawWorld(alone);
        }
        kept += keeping.Draw().pagesKept;
        Platform::DrawStats stats;
        whole.DrawWorld(stats);
        whole.DrawPages(stats);
        EXPECT_EQ(stats.pagesKept, 0);
        std::vector<uint8_t> now = keeping.Picture().ReadPixels();
        EXPECT_TRUE(now == whole.Picture().ReadPixels()) << "frame " << frame;
        moved += !before.empty() && now != before;
        before = std::move(now);
        session.Run("wait 0.25");
    }
    EXPECT_GT(kept, 0) << "the dialog's box was copied again in every frame";
    EXPECT_GT(moved, 0) << "nothing moved beneath the dialog";
}

}  // namespace
}  // namespace Pellix
