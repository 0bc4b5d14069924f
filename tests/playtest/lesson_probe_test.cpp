#include "playtest/lesson_probe.h"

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
    // A circle as wide as the page, which the guide once cut here: past its room, round "Skip", off its ring.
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

// The ring is judged as drawn: its scale and its ripple's growth count. The ripple that once scaled the whole ring by
// 1.22 drew a 600-wide ring 66 units past the hole on each side. Here the hole's edge lies 12 units below the form's
// question.
TEST(LessonProbe, JudgesTheRingAsItIsDrawn) {
    Session game;
    game.Run("ready\nguide 5\nwait 1.5");
    ASSERT_THAT(FindGuideProblems(), IsEmpty());
    PellixGuideManager& guide = *PellixGuideManager::Instance();
    GameObject& ring = *guide.Object().Find("ring");
    Image& ripple = *ring.Find("ripple")->GetComponent<Image>();
    ripple.Object().GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
    struct Case {
        float ringScale, rippleScale, rippleOutset;
        const char* problem;
    };
    for (const Case& each : {Case{1.22f, 1, 0, "the tutorial's ring [-6,401 732x337] is off its hole's edge"},
                             Case{1.02f, 1, 0, "the tutorial's ring [54,429 612x282] is off its hole's edge"},
                             Case{1, 1, 24, "the tutorial's ring's ripple [36,408 648x324] is off its hole's edge"},
                             Case{1, 1.03f, 0, "the tutorial's ring's ripple [51,427 618x284] is off its hole's edge"},
                             Case{1, 1, 14, "text: the ring's ripple, 14 units past the hole's edge, runs over it"},
                             Case{1, 1, 10, nullptr}}) {
        SCOPED_TRACE(
            fmt::format("ring x{}, ripple x{} grown by {}", each.ringScale, each.rippleScale, each.rippleOutset));
        ring.SetLocalScale(each.ringScale);
        ripple.Object().SetLocalScale(each.rippleScale);
        ripple.SetOutset(each.rippleOutset);
        if (each.problem)
            EXPECT_THAT(FindGuideProblems(), Contains(HasSubstr(each.problem)));
        else
            EXPECT_THAT(FindGuideProblems(), IsEmpty());
    }
}

}  // namespace
