/*
 * Tests the probe that looks over a live page for layout and content problems, finds nodes by path
 * and works out where a tap would land. The sample pages must give no problems at three screen
 * sizes, while a page full of mistakes must give each expected message in order. The last test
 * follows one button through being scrolled away, revealed, covered and uncovered.
 */
#include "playtest/ui_probe.h"

#include "engine/core/device.h"
#include "engine/ui/draw/draw_list.h"
#include "engine/ui/ui_testing.h"
#include "fixtures/samples.h"

using namespace Engine;
using namespace Playtest;
using testing::HasSubstr;

namespace {

using UiProbeTest = UiTest;

TEST_F(UiProbeTest, TheSamplePagesAreSoundAtEverySize) {
    Samples::Mount();
    for (const char* name : {"SampleHud", "SampleSheet", "SampleMovies", "SampleDialog"}) {
        const Ref<GameObject> page = Samples::Show(name);
        for (const Vec2i& size : {Vec2i(720, 1280), Vec2i(1080, 2340), Vec2i(600, 1000)}) {
            // The size is set before the frames run, so that the page is laid out for it when the
            // probe looks.
            Device::Current().screenSize = size;
            Testing::RunFrames();
            EXPECT_THAT(FindUiProblems(), testing::IsEmpty()) << name << " at " << size.x;
            DrawList list;
            list.Build();
            EXPECT_THAT(list.Batches().size(), testing::AllOf(testing::Ge(1u), testing::Le(10u))) << name;
        }
        // Switched off so that its problems and batches are not counted with those of the next
        // page.
        page->SetActive(false);
    }
}

TEST_F(UiProbeTest, ReportsEachKindOfProblem) {
    Show(R"(<text size="40 20" text="Far too many words for this"/> <text term="No_Such_Term"/> <text text="ཀ"/>
            <text text="Lv {0}"/> <row width="50"><panel size="80"/></row> <icon name="icon"/>
            <text active="false" text="{1}"/> <text rich="false" text="a name with {0}"/>)");
    Get<Image>("icon").SetSprite("nothing");
    // The list must match in order and number, so the inactive text and the one with rich text off
    // must add nothing, though both hold braces.
    EXPECT_THAT(FindUiProblems(),
                testing::ElementsAre(HasSubstr("overflows"), HasSubstr("smaller than 18"), HasSubstr("No_Such_Term"),
                                     HasSubstr("no font"), HasSubstr("unfilled"), HasSubstr("does not fit"),
                                     HasSubstr("no sprite nothing")));
}

TEST_F(UiProbeTest, FindsByPathAndKnowsWhatATapWouldReach) {
    Show(R"(<scroll name="list" size="200"><column>
              <repeat count="5"><panel name="row" active="${i != 1}"><button name="go" size="200" text="${i}"/></panel></repeat>
            </column></scroll>
            <image name="cover" anchor="fill" color="#00000080" active="false"/>)");
    // Row 1 is inactive and is skipped in the count: rows 0, 2, 3 and 4 show, so row[2] is the one
    // with text 3, and row[4] does not exist.
    const Ref<GameObject> third = FindVisible("list/row[2]/go");
    EXPECT_EQ(third->GetComponentInChildren<Text>()->GetText(), "3");
    EXPECT_FALSE(FindVisible("row[4]"));

    // Each row fills the list's 200 pixels, so the third lies outside it and has no tap point
    // until it is revealed.
    EXPECT_FALSE(TapPoint(*third));
    Reveal(*third);
    EXPECT_EQ(TapPoint(*third), Vec2(360, 640));
    Get("cover").SetActive(true);
    EXPECT_FALSE(TapPoint(*third));
    // The hole lies over the middle of the screen, where the button is, and lets the tap through
    // the cover.
    Get<Image>("cover").SetHole(Image::Hole::Circle({}, 30));
    EXPECT_TRUE(TapPoint(*third));
}

}  // namespace
