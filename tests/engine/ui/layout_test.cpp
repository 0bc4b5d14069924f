/*
 * Lays out small trees of UI markup and checks the resulting rectangles, then checks how little is
 * laid out again after a change. Reading a size or rectangle brings any pending layout up to date,
 * so many tests change something and read at once without running a frame. Others run frames and
 * compare Layout::ArrangedCount before and after, which shows how far up the tree a change
 * travelled.
 */
#include "engine/ui/layout/layout.h"

#include "engine/assets/node.h"
#include "engine/core/device.h"
#include "engine/ui/ui_testing.h"

using namespace Engine;

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, PlacesEachKindOfContainer) {
    Show(R"(
      <column name="column" anchor="top-left" margin="10" width="300" padding="20" gap="10">
        <panel name="stretched" height="40"/>
        <panel name="centred" size="100 30"/>
        <row name="row" gap="10">
          <panel size="50 20"/> <panel name="one" flex="1" height="60"/> <panel name="three" flex="3" height="fill"/>
        </row>
        <grid columns="2" gap="20 5"><repeat count="3"><panel name="cell${i}" height="${10 + i}"/></repeat></grid>
        <panel name="dot" anchor="bottom-right" size="10" at="5 -5"/>
      </column>)");
    // Each box is left, top, width and height, measured from the top left. Inside its padding the
    // column is 260 wide. The row's fixed panel and two gaps leave 260 - 50 - 20 = 190, shared 1
    // to 3 as 47.5 and 142.5, hence the tolerance of 1. Grid cells are (260 - 20) / 2 = 120 wide.
    // The dot has an anchor of its own, so it takes no place in the column and hangs 5 past its
    // corner.
    const std::pair<const char*, std::array<int, 4>> expected[] = {
        {"column", {10, 10, 300, 229}}, {"stretched", {30, 30, 260, 40}}, {"centred", {110, 80, 100, 30}},
        {"one", {90, 120, 48, 60}},     {"three", {148, 120, 143, 60}},   {"cell1", {170, 191, 120, 11}},
        {"cell2", {30, 207, 120, 12}},  {"dot", {305, 234, 10, 10}},
    };
    for (const auto& [name, box] : expected)
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(Box(name)[i], box[i], 1) << name << " " << i;
}

TEST_F(LayoutTest, FollowsTextAndActivityWithoutWaitingForAFrame) {
    Show(
        R"(<column name="card" width="200"><text name="text" text="Hi" fontSize="20"/><panel name="foot" height="10"/></column>)");
    // One line at font size 20 is 25 high, plus 10 for the foot. The longer text wraps to two
    // lines, giving 50 + 10, and hiding the foot takes its 10 away again.
    EXPECT_EQ(Get("card").Height(), 35);
    Get<Text>("text").SetText("A line long enough to need wrapping");
    EXPECT_EQ(Get("card").Height(), 60);
    Get("foot").SetActive(false);
    EXPECT_EQ(Get("card").Height(), 50);
    EXPECT_EQ(Get("foot").Size(), Vec2(200, 10)) << "an inactive template can be measured";
}

TEST_F(LayoutTest, ACrowdedRowSqueezesOnlyItsText) {
    // The icon keeps its 60, which leaves the text 260 - 60 = 200. The first word shrinks its font
    // to fit that on one line; the longer one reaches its smallest size and takes more than its
    // share.
    Show(R"(<row width="260"><icon name="icon" size="60"/><text name="text" lines="1" text="Geschwindigkeit"/></row>)");
    EXPECT_EQ(Get("icon").Width(), 60);
    EXPECT_NEAR(Get("text").Width(), 200, 0.01);
    EXPECT_FALSE(Get<Text>("text").Overflows());
    Get<Text>("text").SetText("Geschwindigkeitsbegrenzungsschild");
    EXPECT_GT(Get("text").Width(), 200) << "it would rather spill than become illegible";
}

TEST_F(LayoutTest, OffsetsAndAnchorsSurviveAResize) {
    Show(R"(<panel name="sheet" anchor="bottom-fill" margin="0 10" height="100"/>)");
    Get("sheet").SetAnchoredPosition({0, 30});
    Get("sheet").SetSizeDelta({-20, 322});
    Device::Current().screenSize = {1440, 3000};
    Testing::RunFrames();
    // The canvas is scaled by 2 at this width. The sheet is 720 - 2 * 10 - 20 = 680 wide, or 1360
    // pixels, and starts 30 * 2 = 60 above the bottom, with a height of 322 * 2 = 644 ending at
    // 704. Its centre, (720, 382), is therefore the local origin.
    EXPECT_EQ(Get("sheet").ScreenRect(), (Rect{{40, 60}, {1400, 704}}));
    EXPECT_EQ(Get("sheet").AnchoredPosition(), Vec2(0, 30));
    EXPECT_EQ(Get("sheet").ScreenToLocal({720, 382}), Vec2(0, 0));
}

TEST_F(LayoutTest, RevisitsOnlyWhatChanged) {
    Show(
        R"(<column width="300"><repeat count="50"><row height="20"><text name="text${i}" text="1"/></row></repeat></column>)");
    const long before = Layout::ArrangedCount();
    // Setting the text that is already there and moving an element by its offset change no size,
    // so neither may cause any arranging.
    Get<Text>("text7").SetText("1");
    Get("text8").SetAnchoredPosition({3, 0});
    Testing::RunFrames(3);
    EXPECT_EQ(Layout::ArrangedCount(), before);
    Get<Text>("text7").SetText("22");
    Testing::RunFrames();
    // The other 49 rows keep their arrangement, since only the chain from the changed text up to
    // the canvas is visited.
    EXPECT_EQ(Layout::ArrangedCount(), before + 4) << "the text, its row, the column and the canvas";
}

// A bar pinned to the top keeps its rectangle whatever its figures say, so a figure that changes is laid out from the
// bar down and the canvas is not visited; yet it is read at once, and the bar still moves when it is itself changed.
TEST_F(LayoutTest, AChangeInsideAPinnedBarIsLaidOutFromTheBar) {
    Show(R"(
      <column name="bar" anchor="top-fill" height="60" padding="0 10">
        <row name="pill"><text name="cash" text="1" lines="1"/><panel name="plus" size="30"/></row>
      </column>
      <column name="page" anchor="bottom-fill" height="400"><panel name="card" height="50"/></column>
      <row name="badge" anchor="bottom-left"><text name="count" text="1"/></row>)");
    const Rect bar = Get("bar").ScreenRect(), card = Get("card").ScreenRect();
    const float plus = Get("plus").ScreenRect().min.x, badge = Get("badge").Width();
    const long before = Layout::ArrangedCount();
    Get<Text>("cash").SetText("1,234,567");
    // This read forces the layout early. The count below still has to be 3, so the frame that
    // follows must not arrange the same elements a second time.
    const float widePlus = Get("plus").ScreenRect().min.x;
    EXPECT_GT(widePlus, plus) << "read before the frame's layout";
    Testing::RunFrames();
    EXPECT_EQ(Layout::ArrangedCount(), before + 3) << "the text, its row and the bar; not the canvas";
    EXPECT_EQ(Get("bar").ScreenRect(), bar);
    EXPECT_EQ(Get("card").ScreenRect(), card);

    Get<Text>("count").SetText("1,234");
    // Nothing fixes the badge's width, so unlike the bar it cannot stop the change at itself and
    // has to be measured again.
    Testing::RunFrames();
    EXPECT_GT(Get("badge").Width(), badge) << "a row sized by what it holds still grows with it";

    Get("bar").SetHeight(80);
    // Both changes are pending in the same frame: the bar's own height, which concerns its parent,
    // and a text inside it. Neither may hide the other.
    Get<Text>("cash").SetText("2");
    Testing::RunFrames();
    EXPECT_EQ(Get("bar").ScreenRect().max.y, bar.max.y) << "still pinned to the top";
    // The bar was declared 60 high, so the ratio 80 / 60 holds whatever scale the canvas applies
    // to screen units.
    EXPECT_NEAR(Get("bar").ScreenRect().Height(), bar.Height() * 80 / 60, 0.01);
    EXPECT_LT(Get("plus").ScreenRect().min.x, widePlus) << "and its figure laid out again";
}

TEST_F(LayoutTest, FollowsComponentsAddedAfterALayout) {
    Show(R"(<panel name="box"><panel size="50 20"/><panel size="50 20"/></panel><panel name="label"/>)");
    EXPECT_EQ(Get("box").Size(), Vec2(50, 20)) << "stacked";
    // Without a layout group the children lie on top of each other, so the box takes the larger
    // size, 50. In a row the widths add up to 100. The size has already been read once, so adding
    // the component must discard that result.
    Get("box").Object().AddComponent<LayoutGroup>()->EditRules().flow = Flow::Row;
    EXPECT_EQ(Get("box").Size(), Vec2(100, 20)) << "in a row";
    EXPECT_EQ(Get("label").Width(), 0);
    Get("label").Object().AddComponent<Text>()->SetText("Hi");
    EXPECT_GT(Get("label").Width(), 0) << "sized by its text";
}

TEST_F(LayoutTest, BadContentNamesItsFile) {
    for (const char* xml : {R"(<icon sprite="nothing"/>)", R"(<panel anchor="up"/>)", R"(<text colour="#fff"/>)",
                            R"(<panel size=""/>)", R"(<button onClick="Nobody"/>)", R"(<scroll/>)"}) {
        EXPECT_THAT([&] { Testing::Build(xml); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("fixture.xml:1")))
            << xml;
    }
}

}  // namespace
