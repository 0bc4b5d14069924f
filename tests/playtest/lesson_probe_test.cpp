#include "playtest/lesson_probe.h"

#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/assets/files.h"
#include "engine/text/strings.h"
#include "engine/ui/ui.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "tutorial/guide_manager.h"

using namespace Engine;
using namespace Playtest;
using Pellix::GuideTipType;
using Pellix::PellixGuideManager;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

namespace {

// At the start lesson's "Finish now", what the guide shows is reported, and each way of showing it wrongly is named.
TEST(LessonProbe, ReportsWhatALessonPointsAtAndNamesWhatIsWrongWithIt) {
    Session game;
    EXPECT_TRUE(LessonReport(game).is_null());
    game.Run("ready\nguide 13\nwait 1.5");
    ASSERT_THAT(FindGuideProblems(), IsEmpty());
    const nlohmann::ordered_json lesson = LessonReport(game);
    EXPECT_EQ(lesson["phase"], "StartPhase");
    EXPECT_EQ(lesson["step"], 13);
    EXPECT_EQ(lesson["hole"]["shape"], "rect") << "a wide button's circle would light what lies around it";
    EXPECT_EQ(lesson["ring"], lesson["hole"]["rect"]);
    ASSERT_FALSE(lesson["tip"].is_null());

    PellixGuideManager& guide = *PellixGuideManager::Instance();
    Image& mask = *guide.GetComponent<Image>();
    RectTransform& room = *guide.GetComponent<RectTransform>();
    const Rect target = guide.Target()->ScreenRect();
    const Image::Hole hugging = *mask.GetHole();
    const Vec2 middle = room.ScreenToLocal(target.Center());
    // A circle as wide as the page: past its room, round "Skip", off its ring.
    mask.SetHole(Image::Hole::Circle(middle, 400));
    const auto problems = FindGuideProblems();
    EXPECT_THAT(problems, Contains(HasSubstr("reaches beyond its target")));
    EXPECT_THAT(problems, Contains(HasSubstr("row/adBtn: its middle lies in the tutorial's hole")));
    EXPECT_THAT(problems, Contains(HasSubstr("is off its hole's edge")));
    EXPECT_THAT(problems, Contains(HasSubstr("the edge of the tutorial's circle cuts it")));
    // The same rectangle, with round corners all the way: its ring is a rectangle still.
    mask.SetHole(Image::Hole{hugging.center, hugging.halfSize, 999});
    EXPECT_THAT(FindGuideProblems(), Contains(HasSubstr("ring is a rectangle round a hole that is round")));
    mask.SetHole(hugging);

    // The hand's fingertip on the bar above, the hand off the screen's foot, and none.
    guide.ShowTip(GuideTipType::CircleLeftBottom, middle + Vec2(0, 110));
    EXPECT_THAT(FindGuideProblems(), Contains(HasSubstr("fingertip lies")));
    guide.ShowTip(GuideTipType::CircleLeftBottom, room.ScreenToLocal({target.Center().x, 0}));
    EXPECT_THAT(FindGuideProblems(), Contains(HasSubstr("is not wholly on screen")));
    guide.ShowTip(GuideTipType::None, middle);
    EXPECT_THAT(FindGuideProblems(), Contains(HasSubstr("the step asks for a hand at its target")));
}

// The ring is judged as drawn: its scale and its ripple's growth count, each named with the rectangle it is drawn in,
// the hole's grown about its middle. Here the hole's edge lies 12 units below the form's question.
TEST(LessonProbe, JudgesTheRingAsItIsDrawn) {
    Session game;
    game.Run("ready\nguide 5\nwait 1.5");
    ASSERT_THAT(FindGuideProblems(), IsEmpty());
    PellixGuideManager& guide = *PellixGuideManager::Instance();
    GameObject& ring = *guide.Object().Find("ring");
    Image& ripple = *ring.Find("ripple")->GetComponent<Image>();
    ripple.Object().GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
    RectTransform& room = *guide.GetComponent<RectTransform>();
    const float unit = room.ScreenRect().Width() / room.LocalRect().Width();
    const Image::Hole hole = *guide.HoleOnScreen();
    // The hole scaled about its middle, then grown by so many units of the scaled ring.
    const auto drawn = [&](float scale, float outset) {
        const Vec2 half = hole.halfSize * scale + outset * unit * scale, corner = hole.center - half;
        return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", corner.x, corner.y, half.x * 2, half.y * 2);
    };
    struct Case {
        float ringScale, rippleScale, rippleOutset;
        std::string problem;
    };
    for (const Case& each :
         {Case{1.22f, 1, 0, "the tutorial's ring " + drawn(1.22f, 0) + " is off its hole's edge"},
          Case{1.02f, 1, 0, "the tutorial's ring " + drawn(1.02f, 0) + " is off its hole's edge"},
          Case{1, 1, 24, "the tutorial's ring's ripple " + drawn(1, 24) + " is off its hole's edge"},
          Case{1, 1.03f, 0, "the tutorial's ring's ripple " + drawn(1.03f, 0) + " is off its hole's edge"},
          Case{1, 1, 14, "text: the ring's ripple, 14 units past the hole's edge, runs over it"}, Case{1, 1, 10, ""}}) {
        SCOPED_TRACE(
            fmt::format("ring x{}, ripple x{} grown by {}", each.ringScale, each.rippleScale, each.rippleOutset));
        ring.SetLocalScale(each.ringScale);
        ripple.Object().SetLocalScale(each.rippleScale);
        ripple.SetOutset(each.rippleOutset);
        if (!each.problem.empty())
            EXPECT_THAT(FindGuideProblems(), Contains(HasSubstr(each.problem)));
        else
            EXPECT_THAT(FindGuideProblems(), IsEmpty());
    }
}

// The hand is judged as drawn, wherever its bobbing takes it: set where the guide's own model of it, bob and all, just
// fits below the screen's top, a picture that its panel scales or that lies further along its arm than the model has
// it runs off the screen. Looking leaves the bobbing where it was.
TEST(LessonProbe, JudgesTheHandAsItIsDrawn) {
    Session game;
    game.Run("ready\nguide 13\nwait 1.5");
    ASSERT_THAT(FindGuideProblems(), IsEmpty());
    PellixGuideManager& guide = *PellixGuideManager::Instance();
    RectTransform& room = *guide.GetComponent<RectTransform>();
    const float unit = room.ScreenRect().Width() / room.LocalRect().Width();
    const Vec2 middle = room.ScreenToLocal(guide.Target()->ScreenRect().Center());
    const float top = room.ScreenRect().max.y;
    guide.ShowTip(GuideTipType::CircleLeftBottom, middle);
    const Vec2 fingertip = middle + Vec2(0, (top - guide.HandArea().max.y) / unit - 1);
    guide.ShowTip(GuideTipType::CircleLeftBottom, fingertip);
    ASSERT_NEAR(guide.HandArea().max.y, top - unit, 0.1f);

    GameObject& tip = *guide.Object().Find("circleLeftBottomTip");
    Animator& bob = *tip.GetComponentInChildren<Animator>();
    RectTransform& picture = tip.GetComponentInChildren<Image>()->GetRect();
    const Vec2 laidOut = picture.AnchoredPosition();
    const AnimatorStateInfo bobbing = bob.CurrentState();
    const Rect shown = picture.ScreenRect();
    EXPECT_THAT(FindGuideProblems(), Not(Contains(HasSubstr("is not wholly on screen"))));
    EXPECT_EQ(bob.CurrentState().normalizedTime, bobbing.normalizedTime);
    EXPECT_EQ(picture.ScreenRect(), shown);

    bob.Object().SetLocalScale(1.3f);
    EXPECT_THAT(FindGuideProblems(), Contains(HasSubstr("is not wholly on screen"))) << "scaled by its panel";
    bob.Object().SetLocalScale(1);
    picture.SetAnchoredPosition(laidOut * 1.8f);
    EXPECT_THAT(FindGuideProblems(), Contains(HasSubstr("is not wholly on screen"))) << "further along its arm";
    picture.SetAnchoredPosition(laidOut);
    EXPECT_THAT(FindGuideProblems(), Not(Contains(HasSubstr("is not wholly on screen"))));
}

// A reveal leaves its page undimmed, and what its step points at is judged as any other step's is.
TEST(LessonProbe, JudgesAStepOnARevealAsAnyOther) {
    Session game;
    game.Run("ready\nguide 35\nuntil ShopOpenBoxPage/uiPane/paneAgain/btnOkAgain\nwait 1");
    PellixGuideManager& guide = *PellixGuideManager::Instance();
    ASSERT_EQ(guide.GetComponent<Image>()->GetColor().a, 0) << "the reveal is undimmed";
    EXPECT_EQ(LessonReport(game)["step"], 35);
    ASSERT_THAT(FindGuideProblems(), IsEmpty());
    // The hand laid at a corner of the screen.
    guide.ShowTip(GuideTipType::CircleRightBottom, guide.GetComponent<RectTransform>()->LocalRect().max);
    EXPECT_THAT(FindGuideProblems(), Contains(HasSubstr("is not wholly on screen")));
}

// The stage's layout of the hand counts as the game draws it, though the guide's model reads only the picture: the
// start lesson fails where the hand's bobbing panel, so changed, draws it where the model does not have it.
void ExpectTheLessonToFailWithTheHandsPanel(std::string_view change, std::string_view problem) {
    const std::string bobbing = R"(<panel anchor="center" size="0 0" class="Animator" controller="guide-hand")";
    const std::string stage = Files::Read("content/pages/tutorial/stage.xml").value();
    ASSERT_THAT(stage, HasSubstr(bobbing));
    const std::filesystem::path folder = MakeTemporaryFolder();
    std::filesystem::create_directories(folder / "pages/tutorial");
    const std::string changed = ReplaceAll(bobbing, R"(size="0 0")", R"(size="0 0" )" + std::string(change));
    Files::Write(folder / "pages/tutorial/stage.xml", ReplaceAll(stage, bobbing, changed));
    {
        Session game({.settings = folder});
        EXPECT_THAT([&] { game.Run("ready\nguide"); }, ThrowsMessage<Failure>(HasSubstr(problem)));
    }
    std::filesystem::remove_all(folder);
}

// Scaled about its fingertip, the hand runs off the screen at "Finish now".
TEST(LessonProbe, FailsAHandThatItsPanelScales) {
    ExpectTheLessonToFailWithTheHandsPanel(R"(scale="1.3 1.3 1")", "is not wholly on screen");
}

// Shifted along its arm, the hand's fingertip lies off its target, wherever the model has it.
TEST(LessonProbe, FailsAHandThatItsPanelShifts) {
    ExpectTheLessonToFailWithTheHandsPanel(R"(at="0 -40")", "the tutorial's fingertip lies");
}

}  // namespace
