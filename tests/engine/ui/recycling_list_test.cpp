/*
 * Tests a list that creates views for the rows in sight and reuses them while scrolling through
 * ten thousand. NumberedRows supplies the data: the list asks it for the number of rows, the
 * height of each and a filled view, and a tap on an entry shortens the data and reloads. The tests
 * move the list by position, by index or by tapping, then check which indices have views and where
 * these lie on the screen.
 */
#include "engine/ui/ui_testing.h"

using namespace Engine;

namespace {

// Every tenth row is a heading. Tapping any other reloads the list from inside that row's own click.
class NumberedRows : public Component, public ListSource {
public:
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList& view, int index) override { return view.MeasureCell(TemplateOf(index)); }
    Ref<CellView> GetCellView(RecyclingList& view, int index) override {
        // The view may have served another row before, so its text has to be written each time it
        // is handed out.
        const Ref<CellView> cell = view.GetCellView(TemplateOf(index));
        cell->Find<Text>("text")->SetText(index);
        return cell;
    }
    void Shorten() {
        // Set before the reload, which asks for the number of rows again.
        count = 3;
        list->ReloadData();
    }

    int count = 10'000;

private:
    // The list, filled in through FIELDS, has to be set by now, as it is used here.
    void OnCreate() override { list->SetSource(this); }
    const Template& TemplateOf(int index) const { return index % 10 == 0 ? heading : entry; }

    Ref<RecyclingList> list;
    Template heading, entry;
    FIELDS(list, heading, entry);
};
REGISTER_COMPONENT(NumberedRows);
REGISTER_HANDLER(NumberedRows, Shorten);

class RecyclingListTest : public UiTest {
protected:
    void SetUp() override {
        Show(R"(<panel class="NumberedRows" anchor="top-left">
                  <list name="list" size="300 400" gap="10" padding="20"/>
                  <panel name="heading" active="false" padding="5"><text name="text" fontSize="24"/></panel>
                  <button name="entry" active="false" height="90" text="" onClick="Shorten"/>
                </panel>)");
        list = &Get<RecyclingList>("list");
    }
    Rect RectOf(int index) const { return list->GetCellViewAtDataIndex(index)->GetRect().ScreenRect(); }

    Ref<RecyclingList> list;
};

TEST_F(RecyclingListTest, HoldsOnlyTheRowsInSight) {
    EXPECT_EQ(list->EndDataIndex(), 4);
    // The screen is 1280 high. Padding 20, a heading of 30 + 2 * 5 = 40 and a gap of 10 put the
    // top of row 1 at 1280 - 70 = 1210, and its height of 90 puts the bottom at 1120.
    EXPECT_EQ(RectOf(1), (Rect{{20, 1120}, {280, 1210}}));
    for (int step = 1; step <= 200; ++step) list->SetScrollPosition(static_cast<float>(step) * 77);
    EXPECT_LE(list->Content()->Object().ChildCount(), 9);
    EXPECT_FALSE(list->GetCellViewAtDataIndex(0));
    for (int i = list->StartDataIndex(); i <= list->EndDataIndex(); ++i)
        EXPECT_EQ(list->GetCellViewAtDataIndex(i)->Find<Text>("text")->GetText(), std::to_string(i));

    const int last = list->EndDataIndex();
    list->GetRect().SetHeight(800);
    Testing::RunFrames();
    // The extra 400 of height holds four more entries of 90 plus a gap of 10.
    EXPECT_GE(list->EndDataIndex(), last + 4);
}

TEST_F(RecyclingListTest, JumpsAtOnceOrGlidesAndStopsAtTheEnd) {
    list->ReloadData();
    list->JumpToDataIndex(5003, {0.5f, 0.5f});
    // Row and view are aligned at their middles: the view spans 880 to 1280, so its centre is
    // 1080.
    EXPECT_NEAR(RectOf(5003).Center().y, 1080, 0.1);

    int arrivals = 0;
    list->JumpToDataIndex(
        20'000, {.easing = Easing::OutSine, .duration = 0.4f, .onComplete = {root.Get(), [&] { ++arrivals; }}});
    Testing::RunFor(0.2f);
    EXPECT_TRUE(list->IsTweening());
    Testing::RunFor(0.5f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(RectOf(9999).min.y, 900, 0.1);
}

TEST_F(RecyclingListTest, ReloadsFromInsideARowsOwnTap) {
    list->JumpToDataIndex(41);
    // Row 42 is an entry, so its click runs Shorten and the list drops that row while the click is
    // still being handled.
    Tap(RectOf(42).Center());
    EXPECT_EQ(list->StartDataIndex(), 0);
    EXPECT_EQ(list->EndDataIndex(), 2);

    const Ref<CellView> view = list->GetCellViewAtDataIndex(1);
    list->ReloadData();
    EXPECT_EQ(list->GetCellViewAtDataIndex(1), view) << "a row keeps its view, and so its state";
}

}  // namespace
