/*
 * Opens the task banner over the main page in seven languages and compares its rectangle with the
 * labels in both side columns. The tiles are switched on before the banner opens, so labels that
 * the game's state would hide are measured too. The banner's rectangle is read once, and the
 * labels are then checked against that one reading.
 */
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "framework/namespaces.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "support/screens.h"

namespace Pellix {
namespace {

// The finished task's banner slides across the main page at the height of its side columns: it passes between them,
// so that every tile's label reads whole while it shows. Every tile the rules may show is shown, the widest case.
class TaskBanner : public Testing::PastTheTutorialOnScreen {};

TEST_P(TaskBanner, PassesBetweenTheSideColumns) {
    session.Run(std::string("ready\nlanguage ") + GetParam().language);
    int labels = 0;
    for (const char* side : {"MainPage/leftSide", "MainPage/rightSide"}) {
        const Ref<GameObject> column = Playtest::FindVisible(side);
        ASSERT_TRUE(column) << side << " is not shown";
        for (const auto& tile : column->ChildSpan()) tile->SetActive(true);
    }
    // Both waits run frames: the first after the tiles are switched on and before anything is
    // measured, the second so that the banner is on the page to be found.
    session.Run("wait 0.2\nopen TaskPopDialog\nwait 0.7");
    const Ref<GameObject> banner = Playtest::FindVisible("TaskPopDialog/popPanel");
    ASSERT_TRUE(banner) << "no banner shows";
    const Rect crossing = banner->GetComponent<RectTransform>()->ScreenRect();
    for (const char* side : {"MainPage/leftSide", "MainPage/rightSide"})
        for (const Ref<Text>& label : Playtest::FindVisible(side)->GetComponentsInChildren<Text>()) {
            // A label that is switched off or empty has nothing to cover, and must not count
            // towards the minimum below either.
            if (!label->IsActiveInHierarchy() || label->PlainText().empty()) continue;
            ++labels;
            const Rect shown = label->GetRect().ScreenRect();
            EXPECT_TRUE(shown.Intersection(crossing).IsEmpty())
                << "\"" << label->PlainText() << "\" at x " << shown.min.x << ".." << shown.max.x << ", y "
                << shown.min.y << ".." << shown.max.y << " lies under the banner at x " << crossing.min.x << ".."
                << crossing.max.x << ", y " << crossing.min.y << ".." << crossing.max.y;
        }
    // Without a minimum, columns that show no labels would pass, since the loop would have
    // compared nothing.
    EXPECT_GE(labels, 8) << "too few tiles to judge by";
    session.Run("expect-no-problems");
}

using namespace Testing;
using Case = LanguageOnScreen;

INSTANTIATE_TEST_SUITE_P(, TaskBanner,
                         testing::Values(Case{"English", kPhone}, Case{"French", kPlus}, Case{"Spanish", kPad},
                                         Case{"German", kTablet}, Case{"Russian", kSquarish}, Case{"Japanese", kTall},
                                         Case{"Korean", kLarge}),
                         LanguageOf);

}  // namespace
}  // namespace Pellix
