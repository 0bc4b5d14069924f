/*
 * Builds one widget at a time from a line of markup, drives it with targets, pointer holds or
 * passing time, and checks the text it shows or the marks its callbacks leave. The callbacks
 * append one character each to a shared string, so a single comparison tells which events fired,
 * how often and in what order.
 */
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/widgets/long_presses.h"
#include "framework/widgets/number_roller.h"
#include "framework/widgets/ui_refresh.h"
#include "support/testing.h"

using namespace Pellix;
using namespace Testing;

namespace {

class WidgetsTest : public testing::Test {
protected:
    template <class Widget>
    Ref<Widget> Show(const std::string& xml) {
        MountContent();
        const auto widget = Build("<canvas>" + xml + "</canvas>")->GetComponentInChildren<Widget>();
        RunFrames();
        return widget;
    }
    Callback<> Note(char mark) {
        // The lambda keeps a bare pointer to the fixture, so it must not be called once the test
        // is over.
        return Callback<>::Unowned([this, mark] { notes += mark; });
    }
    static void Hold(float seconds) {
        const Vec2 middle{360, 640};
        Input::FeedDown(0, middle);
        RunFor(seconds);
        Input::FeedUp(0, middle);
        // The release gets frames of its own, so that a following hold begins as a separate press.
        RunFrames(2);
    }

    std::string notes;
};

TEST_F(WidgetsTest, TheRollerJumpsFirstAndThenRollsByExactTenths) {
    const auto roller = Show<PellixTolvekNumberRoller>(R"(<text class="PellixTolvekNumberRoller" format="Diamond"/>)");
    const auto text = roller->GetComponent<Text>();
    roller->SetTarget(5000);
    EXPECT_EQ(text->GetText(), "5000");
    roller->SetTarget(12000);
    // Each frame adds a tenth of what is left, rounded up: 7000 left gives 5700, and at 6897 a
    // tenth of 5103 is 510.3, so 511 is added and 7408 shows.
    for (const char* shown : {"5700", "6330", "6897", "7408"}) {
        RunFrames();
        EXPECT_EQ(text->GetText(), shown);
    }
    RunFor(3);
    EXPECT_EQ(text->GetText(), "12.00K");

    roller->SetNum(5);
    roller->SetTarget(0);
    // A tenth of 5 is less than one, yet the roller must still move by a whole step or it would
    // never arrive.
    RunFrames();
    EXPECT_EQ(text->GetText(), "4");
    roller->SetActive(false);
    roller->SetActive(true);
    // After being hidden and shown, the roller treats its next target as a first one and jumps to
    // it without a frame.
    roller->SetTarget(77);
    EXPECT_EQ(text->GetText(), "77");
}

TEST_F(WidgetsTest, CashRollsInFullUpToTenMillion) {
    const auto roller = Show<PellixTolvekNumberRoller>(R"(<text class="PellixTolvekNumberRoller" format="Gold"/>)");
    EXPECT_EQ(roller->NumToText(9'999'999), "9,999,999");
    EXPECT_EQ(roller->NumToText(10'000'000), "10.00M");
}

TEST_F(WidgetsTest, RefreshCountsRealTimeAndStartsOverWhenShownAgain) {
    const auto refresh = Show<UIRefresh>(R"(<panel class="UIRefresh"/>)");
    refresh->SetCallback(Note('r'));
    // With game time stopped, only a count of real time can reach the callback.
    Time::SetScale(0);
    RunFor(6.9f);
    EXPECT_EQ(notes, "r");
    refresh->SetActive(false);
    refresh->SetActive(true);
    RunFor(3.4f);
    EXPECT_EQ(notes, "r");
}

TEST_F(WidgetsTest, ALongPressIsNoClickAndASecondClickIsADoubleOne) {
    const auto button = Show<QuenbyButton>(R"(<image class="QuenbyButton" size="200" fill="#fff"/>)");
    button->onClick.Add(Note('c'));
    button->onDoubleClick.Add(Note('d'));
    button->onLongPress.Add(Note('l'));
    Hold(0.05f);
    Hold(0.05f);
    Hold(2.5f);
    // The second tap leaves only a 'd', not another 'c', and the long hold adds no click when it
    // is released.
    EXPECT_EQ(notes, "cdl");
}

TEST_F(WidgetsTest, AHeldButtonFiresEverFaster) {
    const auto button = Show<PellixLongPressButton>(R"(<image class="PellixLongPressButton" size="200" fill="#fff"/>)");
    button->onPressBegin.Add(Note('['));
    button->onPressing.Add(Note('.'));
    button->onEndPress.Add(Note(']'));
    Hold(1.9f);
    Hold(3.4f);
    // The first hold ends before pressing begins, but its release is still told, hence the leading
    // bracket without a partner.
    EXPECT_EQ(notes, "][....]");
}

TEST_F(WidgetsTest, TheTriggerTellsAHoldFromATap) {
    const auto trigger = Show<PellixLongPressOrClickEventTrigger>(
        R"(<image class="PellixLongPressOrClickEventTrigger" size="200" fill="#fff"/>)");
    trigger->onClick.Add(Note('c'));
    trigger->onLongPress.Add(Note('l'));
    // The two holds lie on either side of the limit, so one release must count as a click and the
    // other must not.
    Hold(1.4f);
    Hold(1.6f);
    EXPECT_EQ(notes, "cl");
}

}  // namespace
