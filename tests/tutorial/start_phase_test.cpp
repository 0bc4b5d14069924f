#include "data/settings/ui_config.h"
#include "engine/text/format.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "playtest/ui_probe.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "tutorial/dialog_manager.h"
#include "tutorial/lessons.h"
#include "tutorial/readable.h"
#include "ui/main/tips/tips_pop_manager.h"

namespace Pellix {
namespace {

constexpr int kFirstPlotStep = 10;

TEST(StartPhase, FillsTheFirstShowAndHandsEverythingBack) {
    Playtest::Session game;
    game.Run("ready\nguide");
    ExpectFreePlay(game);
    EXPECT_GT(PellixScreeningRoomsManager::Current->ScreeningRoomInfos.at(1).LastCustomerCount, 5);
}

TEST(StartPhase, SwallowsTapsOutsideTheHoleAndCanBeSkipped) {
    Playtest::Session game;
    game.Run("ready\nguide " + std::to_string(kFirstPlotStep));
    ASSERT_TRUE(PellixGuideManager::Instance()->Target());
    game.Tap({40, 640});
    game.Back();
    EXPECT_EQ(Tutorial().CurStep(), kFirstPlotStep);

    Tutorial().Skip();
    ExpectFreePlay(game);
}

// A task that the start lesson finishes keeps its banner back until the lesson is over, with no page open meanwhile:
// the main page keeps the focus, and the last speeches dock off its task strip and bottom bar, which they speak of.
TEST(StartPhase, KeepsAFinishedTasksBannerBackWithNoPageOpen) {
    Playtest::Session game;
    game.Run("ready\nguide 50\nwait 1.5");
    const UIConfig& pages = *UIConfig::Instance();
    EXPECT_FALSE(PellixUIManager::IsOpened(pages.TaskPopDialog));
    EXPECT_EQ(PellixUIManager::FocusedPage(), PellixUIManager::GetPage(pages.MainPage));
    EXPECT_EQ(Playtest::FindUiProblems(), std::vector<std::string>{});
    game.Run("guide\nuntil TaskPopDialog/taskDesc 3\ngone TaskPopDialog 4");
}

// A tip waits while the guide's speech lies on its way up, and rises once the way is clear.
TEST(StartPhase, ATipWaitsForTheSpeechOnItsWayUp) {
    Playtest::Session game;
    game.Run("ready\nguide 50\nwait 1.5");
    ASSERT_TRUE(IsSpeechWhereTipsRise());
    PellixTipsPopManager::Instance()->PopText("Not enough cash");
    game.Run("wait 1");
    EXPECT_FALSE(Playtest::FindVisible("Tips/pane_text/text"));
    Tutorial().Skip();
    game.Run("wait 1");
    EXPECT_TRUE(Playtest::FindVisible("Tips/pane_text/text"));
}

// The hour's takings wait while the speech lies under the info bar, where they slide in, and come once it has gone.
TEST(StartPhase, TheHoursTakingsWaitForTheSpeechUnderTheInfoBar) {
    constexpr float kBarRow = 60;
    Playtest::Session game;
    game.Run("ready\nguide 43\nwait 1.5");
    const Ref<GameObject> column =
        PellixUIManager::GetPage(UIConfig::Instance()->MainPage)->Object().FindDescendant("infoBarParent");
    ASSERT_TRUE(column);
    // The first room's bar comes a row below the tips bar, under the column itself.
    const Ref<RectTransform> rect = column->GetComponent<RectTransform>();
    const Rect tipsRow = rect->ScreenRect();
    const float row = kBarRow * tipsRow.Height() / rect->Size().y;
    const Rect firstRoomsRow{tipsRow.min - Vec2(0, row), {tipsRow.max.x, tipsRow.min.y}};
    ASSERT_TRUE(IsUnderGuide(firstRoomsRow)) << "the speech lies where the takings show";
    ASSERT_TRUE(std::ranges::any_of(PellixScreeningRoomsManager::Current->Rooms(), [](const auto& room) {
        return room.LastMovieId > 0 && room.TicketPrice() > 0;
    })) << "a room has earned tickets in the hour";
    constexpr std::string_view kTips = "MainPage/infoBarParent/tipInfoBarTemplate(Clone)/bar/text";
    Messenger<int>::Broadcast("OnPopBar", 0);
    game.Run("wait 1");
    EXPECT_FALSE(Playtest::FindVisible(kTips));
    Tutorial().Skip();
    game.Run(fmt::format("until {} 1", kTips));
}

// A tip already on its way up when the speech comes over it goes back to the queue, and rises again once clear.
TEST(StartPhase, ATipOnItsWayUpGoesBackWhenTheSpeechComesOverIt) {
    constexpr std::string_view kTip = "Tips/pane_text/text";
    Playtest::Session game;
    game.Run("ready\nguide 43");
    PellixTipsPopManager::Instance()->PopText("Not enough cash");
    ASSERT_TRUE(game.RunUntil([&] { return Playtest::FindVisible(kTip) != nullptr; }, 1));
    ASSERT_FALSE(PellixDialogManager::Instance()->IsActiveInHierarchy()) << "the tip rises before the speech";
    game.Run("wait 1.2");
    ASSERT_TRUE(IsSpeechWhereTipsRise());
    EXPECT_FALSE(Playtest::FindVisible(kTip));
    Tutorial().Skip();
    EXPECT_TRUE(game.RunUntil([&] { return Playtest::FindVisible(kTip) != nullptr; }, 1));
}

// The speech docks off the hour's takings in view, which are the main page's own; the hand, which points where the
// lesson needs, may still come over them: then they go, and come back whole once the lesson is left.
TEST(StartPhase, TheHoursTakingsInViewGoWhenTheHandComesOverThem) {
    constexpr std::string_view kTips = "MainPage/infoBarParent/tipInfoBarTemplate(Clone)/bar/text",
                               kRoom = "MainPage/infoBarParent/trainInfoBarTemplate(Clone)/bar";
    Playtest::Session game;
    game.Run("ready\nguide 43");
    Messenger<int>::Broadcast("OnPopBar", 0);
    ASSERT_TRUE(game.RunUntil([&] { return Playtest::FindVisible(kRoom) != nullptr; }, 1));
    game.Run("wait 1");
    ASSERT_TRUE(PellixDialogManager::Instance()->IsActiveInHierarchy());
    const Ref<RectTransform> room = Playtest::FindVisible(kRoom)->GetComponent<RectTransform>();
    EXPECT_FALSE(IsUnderGuide(room->ScreenRect())) << "the speech keeps off the takings";
    PellixGuideManager::Instance()->Guide(room, GuideShapeType::Circle, GuideTipType::CircleRight);
    ASSERT_TRUE(IsUnderGuide(room->ScreenRect())) << "the hand lies over the room's takings";
    game.Run("wait 0.1");
    EXPECT_FALSE(Playtest::FindVisible(kTips));
    EXPECT_FALSE(Playtest::FindVisible(kRoom));
    Tutorial().Skip();
    game.Run(fmt::format("until {} 1\nuntil {} 1", kTips, kRoom));
}

// The "+cash" pop under the cash figure waits while the hand lies over its place, and pops the whole sum once clear.
TEST(StartPhase, TheCashPopWaitsForTheHand) {
    constexpr std::string_view kPop = "MainInfoBarPage/parentAddCash/anim/text";
    Playtest::Session game;
    game.Run("ready\nguide 43\nwait 1.5");
    const Ref<GameObject> cash = Playtest::FindVisible("MainInfoBarPage/btnAddCash");
    const Ref<GameObject> place = Playtest::FindVisible("MainInfoBarPage/parentAddCash");
    ASSERT_TRUE(cash && place);
    PellixGuideManager& guide = *PellixGuideManager::Instance();
    guide.Guide(cash->GetComponent<RectTransform>(), GuideShapeType::Circle, GuideTipType::CircleLeft);
    // The hand's middle, that of a left tip's, over the pop's place.
    const Vec2 handFromFingertip{-55, -47};
    RectTransform& mask = *guide.GetComponent<RectTransform>();
    guide.ShowTip(GuideTipType::CircleLeft,
                  mask.ScreenToLocal(place->GetComponent<RectTransform>()->ScreenRect().Center()) - handFromFingertip);
    ASSERT_TRUE(IsUnderGuide(place->GetComponent<RectTransform>()->ScreenRect())) << "the hand lies over the pop";
    Messenger<Vec2i>::Broadcast("FlyCash", {1, 500});
    Messenger<Vec2i>::Broadcast("FlyCash", {1, 700});
    game.Run("wait 2.5");
    EXPECT_FALSE(Playtest::FindVisible(kPop));
    Tutorial().Skip();
    game.Run(fmt::format("until {} 1", kPop));
    EXPECT_EQ(Playtest::FindVisible(kPop)->GetComponent<Text>()->GetText(), "+1,200");
}

}  // namespace
}  // namespace Pellix
