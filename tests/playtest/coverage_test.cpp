#include "playtest/coverage.h"

#include <numbers>

#include "engine/ui/ui.h"
#include "engine/ui/ui_testing.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "support/testing.h"
#include "tutorial/guide_manager.h"
#include "ui/main/tips/tips_pop_manager.h"

using namespace Engine;
using namespace Playtest;
using Pellix::GuideShapeType;
using Pellix::GuideTipType;
using Pellix::PellixGuideManager;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

Options PastTheTutorial() {
    Options options;
    options.skipTutorial = true;
    return options;
}

Vec2 InMask(PellixGuideManager& guide, Vec2 screenPoint) {
    return guide.GetComponent<RectTransform>()->ScreenToLocal(screenPoint);
}

// Shows the hand of the right with the middle of its picture, as the tutorial's canvas draws it, over a point on
// screen.
void LayHandOver(Session& game, PellixGuideManager& guide, Vec2 screenPoint) {
    guide.ShowTip(GuideTipType::CircleRight, InMask(guide, screenPoint));
    game.Frame();
    const Rect picture = guide.Object().Find("circleRightTip")->GetComponentInChildren<Image>()->GetRect().ScreenRect();
    const Vec2 fromFingertip = picture.Center() - *guide.FingertipOnScreen();
    guide.ShowTip(GuideTipType::CircleRight, InMask(guide, screenPoint - fromFingertip));
    game.Frame();
}

TEST(CoverageTest, FindsWhatTheGuideHidesOfItsTargetAndOfWhatItsHoleHolds) {
    Session game(PastTheTutorial());
    game.Run("ready\nopen TaskPage\nwait 1.2");
    EXPECT_THAT(FindCoveredNodes(), IsEmpty());

    PellixGuideManager& guide = *PellixGuideManager::Instance();
    const Ref<RectTransform> close = FindVisible("TaskPage/closeBtn")->GetComponent<RectTransform>();
    guide.Guide(close, GuideShapeType::Circle, GuideTipType::CircleRight);
    game.Frame();
    EXPECT_THAT(FindCoveredNodes(), IsEmpty()) << "the hand points from beside it, and the rest of the page is dimmed";

    // The hand laid over the title: in the dim that is nothing the player reads now, in the light it hides the title.
    Text& title = *FindVisible("TaskPage/textTitle")->GetComponent<Text>();
    const Rect letters = title.InkRect(), box = title.GetRect().LaidOutRect(), shown = title.GetRect().ScreenRect();
    const Vec2 middle = shown.min + (letters.Center() - box.min) * shown.Size() / box.Size();
    LayHandOver(game, guide, middle);
    EXPECT_THAT(FindCoveredNodes(), IsEmpty()) << "the title lies under the dim";
    guide.GetComponent<Image>()->SetHole(Image::Hole::Circle(InMask(guide, middle), letters.Width() * 2));
    game.Frame();
    EXPECT_THAT(FindCoveredNodes(), Contains(AllOf(HasSubstr("textTitle: "), HasSubstr("circleRightTip"))));

    // A hole over the title that holds most of it, but not its first letters.
    guide.Guide(title.GetComponent<RectTransform>(), GuideShapeType::Circle, GuideTipType::None);
    guide.GetComponent<Image>()->SetHole(Image::Hole::Circle(InMask(guide, middle), letters.Width() * 0.4f));
    game.Frame();
    EXPECT_THAT(FindCoveredNodes(),
                Contains(AllOf(HasSubstr("textTitle: "), HasSubstr("covered by Tutorial/GuideMask"))));

    // Pointing at the close button: a hole whose edge cuts the title beside it, half in the light, is named; one that
    // holds the title whole is fine, and so is one round the close button alone, which leaves the title under the dim,
    // whole.
    guide.Guide(close, GuideShapeType::Circle, GuideTipType::None);
    const Rect button = close->ScreenRect();
    struct Case {
        const char* name;
        Image::Hole hole;
        bool cuts;
    };
    for (const Case& each :
         {Case{"cuts the title", Image::Hole::Circle(InMask(guide, middle), letters.Width() * 0.4f), true},
          Case{"holds the title", Image::Hole::Circle(InMask(guide, middle), letters.Width() * 2), false},
          Case{"round the button alone",
               Image::Hole::Circle(InMask(guide, button.Center()), glm::length(button.Size()) / 2 + 4), false}}) {
        guide.GetComponent<Image>()->SetHole(each.hole);
        game.Frame();
        if (each.cuts)
            EXPECT_THAT(FindCoveredNodes(), Contains(AllOf(HasSubstr("textTitle: "), HasSubstr("hole cuts it"))))
                << each.name;
        else
            EXPECT_THAT(FindCoveredNodes(), Not(Contains(HasSubstr("textTitle: ")))) << each.name;
    }

    guide.Hide();
    game.Frame();
    EXPECT_THAT(FindCoveredNodes(), IsEmpty());
}

// The hand's fingertip rests on its target's face, so the guide's pictures may lie on that face; but the hand may not
// hide the label that says what the target does. A fingertip laid off the target is the lesson check's to name.
TEST(CoverageTest, FindsTheLabelOfWhatTheGuidePointsAtUnderTheHand) {
    Session game;
    game.Run("ready\nguide 13\nwait 1.5");
    ASSERT_THAT(FindCoveredNodes(), IsEmpty());
    PellixGuideManager& guide = *PellixGuideManager::Instance();
    // "Finish now", the label of the button that the lesson points at.
    const Rect target = guide.Target()->ScreenRect();
    Ref<Text> label;
    for (const Ref<GameObject>& object : VisibleObjects())
        if (const Ref<Text> text = object->Query<Text>();
            text && target.Contains(text->GetRect().ScreenRect().Center()))
            label = text;
    ASSERT_TRUE(label);
    LayHandOver(game, guide, label->GetRect().ScreenRect().Center());
    EXPECT_THAT(FindCoveredNodes(), Contains(AllOf(HasSubstr("circleRightTip"), HasSubstr(label->PlainText()))));
}

// On a page full of buttons, a hole that grew past every one its edge would cut would light the whole page and no
// longer show what to tap: it keeps to its target's neighbourhood, and lights its target whole.
TEST(CoverageTest, AHoleOnABusyPageLightsItsTargetAndLeavesThePageDimmed) {
    Session game(PastTheTutorial());
    game.Run("ready\nopen MovieTaskPage\nwait 1.2");
    PellixGuideManager& guide = *PellixGuideManager::Instance();
    const Ref<RectTransform> pick =
        FindVisible("MovieTaskPage/frame/body/paneTasks/recyclingList/cells/itemTemplate/row/btnAutoDispatch")
            ->GetComponent<RectTransform>();
    guide.Guide(pick, GuideShapeType::Circle, GuideTipType::CircleLeft);
    game.Frame();
    EXPECT_THAT(FindCoveredNodes(), Not(Contains(HasSubstr("row/btnAutoDispatch"))));
    const std::optional<Image::Hole> hole = guide.GetComponent<Image>()->GetHole();
    ASSERT_TRUE(hole);
    const Rect mask = guide.GetComponent<RectTransform>()->LocalRect();
    const float circle = std::numbers::pi_v<float> * hole->halfSize.x * hole->halfSize.x;
    EXPECT_LT(circle / (mask.Width() * mask.Height()), 0.2f) << "a hole of radius " << hole->halfSize.x;
}

// A tip draws above every page, which is right for a word on what the player just did, and wrong wherever it lies on
// what they must read.
TEST(CoverageTest, FindsAPageTextUnderATip) {
    Session game(PastTheTutorial());
    game.Run("ready\nopen TaskPage\nwait 1.2");
    ASSERT_THAT(FindCoveredNodes(), IsEmpty());
    Pellix::PellixTipsPopManager::Instance()->PopText("Not enough cash, not nearly enough for all of this");
    game.Run("wait 0.3");
    EXPECT_THAT(FindCoveredNodes(), Contains(AllOf(HasSubstr("TaskPage/"), HasSubstr("covered by Feedback/Tips/"))));
}

using SmallTargetsTest = UiTest;

TEST_F(SmallTargetsTest, AButtonIsLargeEnoughForAThumbOnItsOwnOrByItsReach) {
    Show(R"(<row gap="100"><button name="small" size="40"/> <button name="reached" size="40" reach="12"/>
            <button name="wide" size="300 60"/> <button name="off" size="20" interactable="false"/></row>)");
    const std::vector<std::string> found = FindSmallTargets();
    EXPECT_THAT(found, testing::ElementsAre(HasSubstr("small: it is a tap target of 40 x 40"),
                                            HasSubstr("wide: it is a tap target of 300 x 60")));
}

}  // namespace
