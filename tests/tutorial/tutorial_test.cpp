#include <array>
#include <set>

#include "data/config/table_manager.h"
#include "data/settings/ui_config.h"
#include "engine/core/device.h"
#include "engine/text/format.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "playtest/ui_probe.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/buildings/gold_coin_building_controller.h"
#include "simulation/buildings/gold_coin_manager.h"
#include "simulation/cinema_test.h"
#include "simulation/game/game_time_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "tutorial/dialog_manager.h"
#include "tutorial/guide_manager.h"
#include "tutorial/novice_manager.h"
#include "tutorial/readable.h"
#include "tutorial/soft_guide_manager.h"
#include "tutorial/steps/step_base.h"
#include "tutorial/steps/world_lookups.h"
#include "tutorial/ui_guide_targets.h"
#include "ui/main/tips/tips_pop_manager.h"

namespace Pellix {
namespace {

constexpr int kFirstPlotStep = 10;

PellixNoviceManager& Tutorial() { return *PellixNoviceManager::Instance(); }

void ExpectFreePlay(Playtest::Session& game) {
    EXPECT_FALSE(PellixNoviceManager::IsGuidePlaying());
    EXPECT_FALSE(PellixGameTimeManager::Pause);
    EXPECT_TRUE(PellixEntranceController::CanSpawn);
    EXPECT_TRUE(PellixGuideManager::Instance()->PassEventEnable);
    game.Wait(2);
    const Vec3 before = PellixCameraController::Instance()->OrthoCamera().FinalOffset();
    game.Drag({360, 700}, {260, 600}, 0.3);
    EXPECT_GT(glm::distance(before, PellixCameraController::Instance()->OrthoCamera().FinalOffset()), 1);
}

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
    const Ref<GameObject> start = Playtest::FindVisible("Feedback/Tips/content");
    ASSERT_TRUE(start);
    ASSERT_TRUE(IsUnderGuide(start->GetComponent<RectTransform>()->ScreenRect())) << "the speech lies where tips rise";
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
    const Ref<GameObject> start = Playtest::FindVisible("Feedback/Tips/content");
    ASSERT_TRUE(start);
    ASSERT_TRUE(IsUnderGuide(start->GetComponent<RectTransform>()->ScreenRect())) << "the speech lies where tips rise";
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

class Lessons : public CinemaTest {
protected:
    using CinemaTest::CinemaTest;
    void MakeSecondRoomDue() {
        for (const auto& [id, facility] : Cinema().FacilityControllers)
            if (!facility->IsMainBody && facility->District->IsOperating()) facility->District->UpdateFacility(id, 2);
        game.Run("set /GameLevelRecord/1/cash 5000\nset /NoviceStates/ScreeningRoomPhase false");
    }
    void CloseARefitPage() { game.Run("tap district:1004\ntap FacilityRefitPage/band/closeBtn"); }
};

TEST_F(Lessons, TheSecondRoomIsBuiltAfterAPageCloses) {
    MakeSecondRoomDue();
    CloseARefitPage();
    game.Run("guide");
    EXPECT_EQ(Cinema().DistrictControllers.at(701)->MainBodyController->Level, 1);
}

// A tip already on its way up as a lesson begins goes back to wait when the lesson's first speech comes over it.
TEST_F(Lessons, ATipRisingAsALessonBeginsWaitsForItsFirstSpeech) {
    constexpr std::string_view kTip = "Tips/pane_text/text";
    game.Run("service ads fail\nset /NoviceStates/ExCashPhase false\nset /GameLevelRecord/1/cash 0\ntap district:1004");
    PellixTipsPopManager::Instance()->PopText("Not enough cash");
    ASSERT_TRUE(game.RunUntil([&] { return Playtest::FindVisible(kTip) != nullptr; }, 1));
    game.Run("tap FacilityRefitPage/band/closeBtn");
    ASSERT_TRUE(PellixNoviceManager::IsGuidePlaying());
    ASSERT_TRUE(Playtest::FindVisible(kTip)) << "the tip still rises as the lesson begins";
    ASSERT_TRUE(game.RunUntil([] { return PellixDialogManager::Instance()->IsActiveInHierarchy(); }, 2));
    game.Run("wait 0.2");
    const Ref<GameObject> start = Playtest::FindVisible("Feedback/Tips/content");
    ASSERT_TRUE(start);
    ASSERT_TRUE(IsUnderGuide(start->GetComponent<RectTransform>()->ScreenRect())) << "the speech lies where tips rise";
    EXPECT_FALSE(Playtest::FindVisible(kTip));
    Tutorial().Skip();
    EXPECT_TRUE(game.RunUntil([&] { return Playtest::FindVisible(kTip) != nullptr; }, 1));
}

// The claim's tips wait through the business report's lesson, and then on while the report that it leaves open is
// read, rather than rise over the figures that the guide has just spoken of; back on the city they come.
TEST_F(Lessons, TipsThatWaitedForALessonWaitForThePageItLeavesOpen) {
    constexpr std::string_view kTip = "Tips/pane_icon/text";
    game.Run(
        "set /NoviceStates/BusinessReportPhase false\nraise 0.1\ntap MainPage/screeningRoomBtn\n"
        "tap MovieSchedulePage/applyBtn\nguide\nuntil StatisticsPage");
    ASSERT_FALSE(PellixNoviceManager::IsGuidePlaying());
    EXPECT_FALSE(game.RunUntil([&] { return Playtest::FindVisible(kTip) != nullptr; }, 3))
        << "a tip rose over the report";
    game.Run("tap StatisticsPage/frame/band/btnClose");
    EXPECT_TRUE(game.RunUntil([&] { return Playtest::FindVisible(kTip) != nullptr; }, 1));
}

// The other lessons are played on these screens by their scripts (tests/CMakeLists.txt).
struct Screen {
    Vec2i size;
    const char* language;
};

class LessonsOnEveryScreen : public Lessons, public testing::WithParamInterface<Screen> {
protected:
    LessonsOnEveryScreen()
        : Lessons([] {
              Playtest::Options options = PastTheTutorial();
              options.size = GetParam().size;
              options.language = GetParam().language;
              return options;
          }()) {}
};

TEST_P(LessonsOnEveryScreen, TheSecondRoomIsBuiltAfterAPageCloses) {
    MakeSecondRoomDue();
    CloseARefitPage();
    game.Run("guide");
    EXPECT_EQ(Cinema().DistrictControllers.at(701)->MainBodyController->Level, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, LessonsOnEveryScreen,
                         testing::Values(Screen{{768, 1024}, "Spanish"}, Screen{{900, 1200}, "German"},
                                         Screen{{1080, 2520}, "Japanese"}, Screen{{1440, 3200}, "Russian"}),
                         [](const testing::TestParamInfo<Screen>& screen) {
                             return Format("{0}x{1}", screen.param.size.x, screen.param.size.y);
                         });

TEST_F(Lessons, TheSecondRoomIsJoinedOnItsPlot) {
    MakeSecondRoomDue();
    game.Run("tap district:701");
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

// The business report is taller than the room between the info bar and the speech box: it rises no further than the
// bar, and shrinks until the box hides none of it.
TEST_F(Lessons, ARaisedPopUpStaysBetweenTheInfoBarAndTheSpeech) {
    game.Run("set /NoviceStates/BusinessReportPhase false\nraise 0.1");
    game.Run("tap MainPage/screeningRoomBtn\ntap MovieSchedulePage/applyBtn");
    game.Run("guide 4\nuntil GuideDialog\nwait 1");
    const auto shown = [](const char* path) {
        return Playtest::FindVisible(path)->GetComponent<RectTransform>()->ScreenRect();
    };
    const Rect report = shown("StatisticsPage/frame"), bar = shown("MainInfoBarPage/imageBg");
    EXPECT_LE(report.max.y, bar.min.y);
    EXPECT_EQ(Playtest::FindUiProblems(), std::vector<std::string>{});
    Tutorial().Skip();
    game.Run("wait 0.5");
    EXPECT_GT(shown("StatisticsPage/frame").Width(), report.Width()) << "the report takes back its size";
}

// Where the guide's hole, ring and hand are, as it shows them.
struct Placement {
    Vec2 holeCenter{0}, holeHalfSize{0}, ringAt{0}, ringSize{0}, tipAt{0};
    std::string tip;
    bool operator==(const Placement&) const = default;
};

Placement PlacementOf(const PellixGuideManager& guide) {
    Placement placement;
    const auto hole = guide.GetComponent<Image>()->GetHole();
    if (hole) placement.holeCenter = hole->center, placement.holeHalfSize = hole->halfSize;
    const Ref<RectTransform> ring = guide.Object().Find("ring")->GetComponent<RectTransform>();
    placement.ringAt = ring->AnchoredPosition(), placement.ringSize = ring->Size();
    for (const char* tip : {"circleLeftTip", "circleRightTip", "circleLeftBottomTip", "circleRightBottomTip"})
        if (const Ref<GameObject> hand = guide.Object().Find(tip); hand->IsActiveSelf())
            placement.tip = tip, placement.tipAt = hand->GetComponent<RectTransform>()->AnchoredPosition();
    return placement;
}

void PrintTo(const Placement& placement, std::ostream* out) {
    *out << fmt::format("hole ({}, {}) {} x {}, ring ({}, {}) {}, {} at ({}, {})", placement.holeCenter.x,
                        placement.holeCenter.y, placement.holeHalfSize.x, placement.holeHalfSize.y, placement.ringAt.x,
                        placement.ringAt.y, placement.ringSize.x, placement.tip, placement.tipAt.x, placement.tipAt.y);
}

// The text nearest the target, outside it: the first the guide's circle and hand meet.
Ref<Text> TextBeside(RectTransform& targetRect) {
    const Rect target = targetRect.ScreenRect();
    Ref<Text> nearest;
    float distance = std::numeric_limits<float>::max();
    for (const Ref<Text>& text : PellixUIManager::FocusedPage()->Object().GetComponentsInChildren<Text>()) {
        const Rect shown = text->GetRect().ScreenRect();
        if (text->GetText().empty() || !shown.Intersection(target).IsEmpty()) continue;
        if (const float each = glm::distance(shown.Center(), target.Center()); each < distance)
            nearest = text, distance = each;
    }
    return nearest;
}

// A new player's start lesson, and the placement that the guide would make afresh.
struct GuideOnItsOwn {
    Playtest::Session game;
    PellixGuideManager& guide;

    GuideOnItsOwn() : guide((game.Run("ready"), *PellixGuideManager::Instance())) {}
    Placement Afresh() {
        guide.BlockAll();
        game.Frame();
        return PlacementOf(guide);
    }
};

// Whatever changes under a guide that stands still, it shows what it would place afresh: a text beside its target
// that grows and comes nearer, another language, another screen.
TEST(StartPhase, TheGuidePlacesItselfAgainWhenWhatItMeetsChanges) {
    GuideOnItsOwn lesson;
    Playtest::Session& game = lesson.game;
    PellixGuideManager& guide = lesson.guide;
    const auto afresh = [&] { return lesson.Afresh(); };
    const auto besideTarget = [&] { return TextBeside(*guide.Target()); };
    int moved = 0;
    for (const int step : {17, 18, 34, 40}) {
        game.Run(fmt::format("guide {}\nwait 1.5", step));
        ASSERT_TRUE(guide.IsPointing()) << step;
        const Placement kept = PlacementOf(guide);
        const Ref<Text> text = besideTarget();
        ASSERT_TRUE(text) << step;
        const std::string was = text->GetText();
        RectTransform& rect = text->GetRect();
        const Vec2 at = rect.AnchoredPosition();
        text->SetText(was + " " + was + " " + was);
        rect.SetAnchoredPosition(at + (guide.Target()->ScreenRect().Center() - rect.ScreenRect().Center()) / 2.0f);
        game.Frame();
        const Placement grown = PlacementOf(guide);
        moved += grown != kept;
        EXPECT_EQ(afresh(), grown) << step << ", a text beside the target grown and moved nearer";
        text->SetText(was);
        rect.SetAnchoredPosition(at);

        game.Run("language German\nwait 0.5");
        const Placement german = PlacementOf(guide);
        EXPECT_EQ(afresh(), german) << step << ", in German";
        game.Run("language English\nwait 0.5");

        for (const Vec2i& size : {Vec2i(900, 1200), Vec2i(1440, 3200), Vec2i(720, 1280)}) {
            Device::Current().screenSize = size;
            game.Wait(0.5);
            const Placement reshaped = PlacementOf(guide);
            EXPECT_EQ(afresh(), reshaped) << step << " at " << size.x << "x" << size.y;
        }
    }
    EXPECT_GT(moved, 0) << "a text that came nearer moved the guide";
}

// The guide places itself again only when what it points at or meets on the page changes: what it keeps over a page
// whose ticker runs, over a list or over a pop-up is what it would place afresh, and it follows its target when the
// page moves.
TEST(StartPhase, TheGuideKeepsWhatItWouldPlaceAfreshAndFollowsItsTarget) {
    GuideOnItsOwn lesson;
    Playtest::Session& game = lesson.game;
    PellixGuideManager& guide = lesson.guide;
    const auto afresh = [&] { return lesson.Afresh(); };
    int hands = 0;
    for (const int step : {12, 17, 18, 33, 34, 36, 39, 40, 41}) {
        game.Run(fmt::format("guide {}\nwait 1.5", step));
        ASSERT_TRUE(guide.IsPointing()) << step;
        const Placement kept = PlacementOf(guide);
        hands += !kept.tip.empty();
        EXPECT_EQ(afresh(), kept) << step;

        const Ref<RectTransform> page = PellixUIManager::FocusedPage()->GetComponent<RectTransform>();
        page->SetAnchoredPosition(page->AnchoredPosition() + Vec2(0, 40));
        game.Frame();
        const Placement followed = PlacementOf(guide);
        EXPECT_NE(followed.holeCenter, kept.holeCenter) << step;
        EXPECT_EQ(afresh(), followed) << step;
        page->SetAnchoredPosition(page->AnchoredPosition() - Vec2(0, 40));
        game.Frame();
        EXPECT_EQ(PlacementOf(guide), kept) << step;
    }
    EXPECT_GT(hands, 0) << "a hand was placed";
}

// The steps that point into the main page while its task strip's reward button pulses, so that what the guide meets
// moves every frame, and more with a text beside the target that comes and goes: frame after frame, what the guide
// shows is what it places afresh.
TEST_F(Lessons, TheGuideKeepsUpWithWhatMovesEveryFrameAsIfAfresh) {
    const std::string close = "tap district:1004\ntap FacilityRefitPage/band/closeBtn\n";
    PellixGuideManager& guide = *PellixGuideManager::Instance();
    for (const std::string& lesson : std::array<std::string, 3>{
             "set /NoviceStates/FilmFestivalPhase false\nraise 0.2\nwait 2\n" + close + "guide 1",
             "set /NoviceStates/SeasonPhase false\nwait 2\n" + close + "guide 4",
             "set /NoviceStates/BusinessReportPhase false\ntap MainPage/screeningRoomBtn\n"
             "tap MovieSchedulePage/applyBtn\nguide 3"}) {
        game.Run(lesson + "\nwait 1");
        ASSERT_TRUE(guide.IsPointing()) << lesson;
        Text& text = *TextBeside(*guide.Target());
        RectTransform& rect = text.GetRect();
        const std::string was = text.GetText();
        const Vec2 at = rect.AnchoredPosition();
        // From where it stands to the edge of the hole, on the way from the hole's middle to the screen's.
        const Placement before = PlacementOf(guide);
        RectTransform& mask = *guide.GetComponent<RectTransform>();
        const Vec2 home = mask.ScreenToLocal(rect.ScreenRect().Center());
        const Vec2 inward = glm::normalize(mask.LocalRect().Center() - before.holeCenter);
        const Vec2 onEdge = before.holeCenter + inward * before.holeHalfSize.x - home;
        std::set<std::array<float, 4>> pulses;
        std::vector<Placement> shown;
        for (int frame = 0; frame < 40; ++frame) {
            if (frame >= 20) {
                rect.SetAnchoredPosition(frame % 2 ? at : at + onEdge);
                text.SetText(frame % 4 < 2 ? was : was + " " + was);
            }
            game.Frame();
            const Rect pulse = Playtest::FindVisible("MainPage/taskStrip/taskBtn/taskGet")
                                   ->GetComponent<RectTransform>()
                                   ->ScreenRect();
            pulses.insert({pulse.min.x, pulse.min.y, pulse.max.x, pulse.max.y});
            shown.push_back(PlacementOf(guide));
            // Now and then from nothing, then on from there as it goes.
            if (frame % 3 == 0) {
                guide.PlaceAfresh();
                EXPECT_EQ(PlacementOf(guide), shown.back()) << lesson << ", frame " << frame;
            }
        }
        rect.SetAnchoredPosition(at);
        text.SetText(was);
        EXPECT_GT(pulses.size(), 30) << lesson << ": the reward button pulses";
        EXPECT_NE(std::ranges::count(shown, shown.back()), Count(shown)) << lesson << ": the guide moved";
        Tutorial().Skip();
        game.Run("wait 1");
    }
}

TEST_F(Lessons, TheTaskHintComesWithIdlenessAndEndsForGood) {
    const SoftGuideId& hint = PellixSoftGuideManager::Instance()->guideNow;
    game.Wait(30);
    EXPECT_EQ(hint, SoftGuideId::None);
    game.Wait(17);
    EXPECT_EQ(hint, SoftGuideId::MainTaskBtn);

    SaveRecord().SetAnalyticsData("GetTaskRewardTotalTimes", 8);
    game.Wait(1);
    EXPECT_EQ(hint, SoftGuideId::None);
    EXPECT_EQ(SaveRecord().GetGuideData("MainTaskBtn"), -1);
}

// Kinds of step that no shipped lesson uses yet, run as a lesson of their own.
TEST_F(Lessons, StepsForPagesStarsAndCoinBuildingsRunInTurn) {
    constexpr int kStarFacility = 1003002;
    const int coinBuilding = TableManager::TbGoldCoinBuilding().DataList().front().Id;
    const Ref<GameObject> root = Testing::Build(Format(R"(
        <panel name="TrialPhase" anchor="fill" class="NovicePhase" GameLevelID="-1">
          <panel size="130" class="PellixNoviceStepSpawnStars" facilityId="{0}"/>
          <panel size="130" class="PellixNoviceStepSetMainPageActivityBtn"/>
          <panel size="130" class="PellixPellixNoviceStepOpenPage" page="SettingsPage"/>
          <panel size="130" class="PellixNoviceStepGoldCoinBuilding" goldCoinBuildingID="{1}"/>
          <panel size="130" class="PellixNoviceStepWaitPageClose"/>
        </panel>)",
                                                       kStarFacility, coinBuilding),
                                                &Tutorial().Object());
    const int stars = CinemaRecord().GetStarSpawnCount(kStarFacility);
    const Vec3 before = PellixCameraController::Instance()->OrthoCamera().FinalOffset();

    Tutorial().ExecutePhase(root->GetComponent<NovicePhase>());
    EXPECT_EQ(CinemaRecord().GetStarSpawnCount(kStarFacility), stars + 1);
    EXPECT_TRUE(PellixUIManager::IsOpened(UIConfig::Instance()->SettingsPage));
    EXPECT_EQ(Tutorial().CurStep(), 3);
    game.Wait(1);
    EXPECT_EQ(Tutorial().CurStep(), 3);

    Tutorial().PostExecute();
    game.Wait(2);
    EXPECT_FALSE(PellixNoviceManager::IsGuidePlaying());
    EXPECT_TRUE(SaveRecord().IsComplete("TrialPhase"));
    const Vec3 building = PellixGoldCoinManager::Instance()->GetGoldCoinBuilding(coinBuilding)->Position();
    const Vec3 after = PellixCameraController::Instance()->OrthoCamera().FinalOffset();
    EXPECT_LT(glm::distance(Vec2(after.x, after.z), Vec2(building.x, building.z)),
              glm::distance(Vec2(before.x, before.z), Vec2(building.x, building.z)));
}

TEST_F(Lessons, AScrollerStepEndsWhenItsListIsDraggedFarEnough) {
    constexpr float kTarget = 0.3f;
    game.Run("tap MainPage/btnShop\nuntil ShopPage/recyclingList\nwait 1");
    GameObject& shop = PellixUIManager::GetPage(UIConfig::Instance()->ShopPage)->Object();
    const Ref<ScrollView> list = shop.GetComponentInChildren<RecyclingList>();
    std::vector<Ref<RectTransform>>& targets = shop.GetComponent<UIGuideTargets>()->Targets;
    targets.push_back(list->GetComponent<RectTransform>());
    const Ref<GameObject> root = Testing::Build(Format(R"(
        <panel name="TrialPhase" anchor="fill" class="NovicePhase" GameLevelID="-1">
          <panel size="130" class="PellixNoviceStepScroller" page="ShopPage" targetIndex="{0}"
                 scrollerTargetPosition="{1}"/>
        </panel>)",
                                                       Count(targets) - 1, kTarget),
                                                &Tutorial().Object());
    Tutorial().ExecutePhase(root->GetComponent<NovicePhase>());
    game.Wait(1);
    // While a drag is asked for, a tap in the hole does nothing.
    game.Tap({360, 700});
    EXPECT_TRUE(PellixNoviceManager::IsGuidePlaying());
    EXPECT_FLOAT_EQ(list->NormalizedPosition(), 0);

    // Up the screen, which scrolls the list on; the step then stops it at its mark.
    game.Drag({360, 280}, {360, 980}, 0.2);
    game.Wait(1);
    EXPECT_FALSE(PellixNoviceManager::IsGuidePlaying());
    EXPECT_FALSE(PellixGuideManager::Instance()->DragEnable);
    EXPECT_FLOAT_EQ(list->NormalizedPosition(), kTarget);
}

TEST_F(Lessons, TheCameraRidesWithTheFirstCustomerAtTheFoodCounterUntilServed) {
    game.Run("raise 0.1\nwait 1");
    EmptyTheCinema();
    const Ref<PellixCustomerController> customer = Place(FacilityType::ConcessionCashier);
    const Ref<GameObject> root = Testing::Build(R"(
        <panel name="TrialPhase" anchor="fill" class="NovicePhase" GameLevelID="-1">
          <panel size="130" class="PellixNoviceStepCamera" guideCameraType="Follow" guideFollowType="FoodCounter"/>
        </panel>)",
                                                &Tutorial().Object());
    Tutorial().ExecutePhase(root->GetComponent<NovicePhase>());
    game.Wait(2);
    ASSERT_TRUE(PellixNoviceManager::IsGuidePlaying());
    const Vec3 camera = PellixCameraController::Instance()->OrthoCamera().FinalOffset();
    EXPECT_LT(glm::distance(Vec2(camera.x, camera.z), Vec2(customer->Position().x, customer->Position().z)), 2);

    ASSERT_TRUE(game.RunUntil([&] { return customer->TargetFacilityId() != kFoodCounterId; }, 120));
    game.Wait(1);
    EXPECT_FALSE(PellixNoviceManager::IsGuidePlaying());
}

// The offers that may share the edge with the sponsor's when its lesson starts: the free box while there is one to
// give, and from their first countdowns on the sponsor's and the box at 60 s, the bus at 100 s and the quick pass at
// 120 s. A refused bus keeps away for a minute.
struct EdgeOffers {
    const char* name;
    double start;  // Seconds into play at the first lesson.
    bool hasFreeBox = true, refusesTheBus = false;
};

class SponsorLesson : public testing::TestWithParam<EdgeOffers> {
protected:
    SponsorLesson() { game.Run("ready"); }

    static constexpr std::array<const char*, 4> kEdge{"btnExCash", "btnQuickPass", "btnExBox", "btnExCustomer"};

    static std::vector<std::string> InView() {
        std::vector<std::string> shown;
        for (const char* tab : kEdge)
            if (Playtest::FindVisible(tab)) shown.emplace_back(tab);
        return shown;
    }
    static Rect Shown(const char* path) {
        return Playtest::FindVisible(path)->GetComponent<RectTransform>()->ScreenRect();
    }

    // The offers count down in real time, which a coarser step covers as well and sooner.
    Playtest::Session game{{.step = 0.05f, .skipTutorial = true}};
};

// The lesson starts at several moments of a turn at the edge, again and again as the offers come and go. While it
// points at the sponsor's tab, that tab stays in view and in place, and the tap opens the sponsor's offer.
TEST_P(SponsorLesson, KeepsTheSponsorsTabInViewAndPaysTheFirstOne) {
    if (!GetParam().hasFreeBox) game.Run("set /freeBoxCount 0");
    if (GetParam().refusesTheBus)
        game.Run("until btnExCustomer 105\nwait 1\ntap btnExCustomer\ntap ExCustomerPage/closeBtn\nwait 1.5");
    if (PellixUIManager::IsOpened(UIConfig::Instance()->PopupRoyalPack)) game.Run("back\nwait 0.5");
    game.Wait(std::max(0.0, GetParam().start - Time::UnscaledTime()));
    for (const double moment : {0.0, 0.8, 1.6}) {
        const std::vector<std::string> before = InView();
        if (before.size() > 1) ASSERT_TRUE(game.RunUntil([&] { return InView() != before; }, 3.5));
        game.Wait(moment);
        // An hour's takings may fill the till again as the page closes; then it is emptied once more.
        game.Run("set /NoviceStates/ExCashPhase false");
        for (int tries = 0; tries < 3 && !PellixNoviceManager::IsGuidePlaying(); ++tries)
            game.Run("tap district:1004\nset /GameLevelRecord/1/cash 0\ntap FacilityRefitPage/band/closeBtn\nwait 0.5");
        game.Run("guide 3");
        ASSERT_TRUE(game.RunUntil([] { return PellixGuideManager::Instance()->IsPointing(); }, 3)) << moment;
        game.Wait(0.6);  // It slides in.
        ASSERT_EQ(InView(), std::vector<std::string>{"btnExCash"}) << moment;
        const Rect rest = Shown("btnExCash");
        // Longer than a turn, looked at every tenth of a second.
        for (double time = 0; time < 3; time += 0.1) {
            game.Wait(0.1);
            ASSERT_EQ(InView(), std::vector<std::string>{"btnExCash"}) << "at " << time << " s, " << moment;
            ASSERT_EQ(Shown("btnExCash"), rest) << "at " << time << " s, " << moment;
        }
        game.Run("guide\ngone ExCashPage");
        EXPECT_TRUE(SaveRecord().IsComplete("ExCashPhase"));
        EXPECT_GT(CinemaRecord().cash, 0) << "the first sponsor is free, " << moment;
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, SponsorLesson,
                         testing::Values(EdgeOffers{"Alone", 2, false}, EdgeOffers{"AsTheFreeBoxComes", 57},
                                         EdgeOffers{"WithTheFreeBox", 61}, EdgeOffers{"WithTheBus", 101, false},
                                         EdgeOffers{"WithTheBoxAndTheBus", 101}, EdgeOffers{"AsTheQuickPassComes", 117},
                                         EdgeOffers{"WithTheQuickPass", 121, false, true},
                                         EdgeOffers{"WithTheBoxAndTheQuickPass", 121, true, true},
                                         EdgeOffers{"WithTheBusAndTheQuickPass", 121, false},
                                         EdgeOffers{"WithAllFour", 121}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellix
