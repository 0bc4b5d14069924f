#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "framework/namespaces.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "support/testing.h"

namespace Pellix {
namespace {

// The info bar's news keeps running while the clock stands still, as it does through the first lesson's speech,
// which sends no hourly rebuild: it may leave its strip only for the moment it takes to start again.
TEST(Ticker, KeepsRunningWhileTheClockStandsStill) {
    Playtest::Session session;
    session.Run("ready");
    const Ref<GameObject> news = Playtest::FindVisible("movieScheduleInfoBar/infoText");
    ASSERT_TRUE(news);
    Text& text = *news->GetComponent<Text>();
    const Rect strip = news->Parent()->GetComponent<RectTransform>()->ScreenRect();
    int blank = 0, longestBlank = 0, shown = 0;
    for (int second = 0; second < 150; ++second) {
        session.Wait(1);
        const bool isShown = !LocalToScreen(*news).Around(text.InkRect()).Intersection(strip).IsEmpty();
        blank = isShown ? 0 : blank + 1;
        longestBlank = std::max(longestBlank, blank);
        shown += isShown;
    }
    EXPECT_GT(shown, 100);
    EXPECT_LE(longestBlank, 3) << "the strip stood empty for " << longestBlank << " s";
}

}  // namespace
}  // namespace Pellix
