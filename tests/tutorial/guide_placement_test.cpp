#include <gtest/gtest.h>

#include <string>

#include "tutorial/hand_placement.h"
#include "tutorial/hole_shape.h"

using namespace Pellix;
using Engine::Image, Engine::Rect, Engine::Vec2;

namespace {

constexpr float kFingertip = 16;

Rect Around(Vec2 middle, Vec2 size) { return {middle - size / 2.0f, middle + size / 2.0f}; }

bool Holds(const Rect& outer, const Rect& inner) { return inner.Intersection(outer) == inner; }

bool IsRound(const Image::Hole& hole) { return hole.cornerRadius >= std::min(hole.halfSize.x, hole.halfSize.y); }

float NearestPoint(const Rect& rect, Vec2 from) { return glm::length(glm::clamp(from, rect.min, rect.max) - from); }

// The hands as the tutorial's canvas lays them out: turned about the fingertip, the picture 70 behind it.
const std::array<HandPose, 4> kPoses{HandPose{-35, {-18, -70}, 62}, HandPose{35, {18, -70}, 62},
                                     HandPose{-145, {18, -70}, 62}, HandPose{145, {-18, -70}, 62}};
constexpr float kBob = 30;

TEST(GuidePlacement, TheHoleHugsItsTargetAsACircleWhereItCutsNoTextElseAsARoundedRectangle) {
    const Rect target = Around({360, 640}, {100, 100});
    struct Case {
        std::string name;
        Rect target;
        AroundTarget around;
        bool isRound;
        float halfWidth;
    };
    const Case cases[] = {
        {"the circle round it, half its diagonal", Around({360, 640}, {100, 60}), {}, true, 58.31f},
        {"a wide button's circle would reach past its room", Around({360, 640}, {332, 96}), {}, false, 174},
        // Its letters reach from 67 to 77.6 off the middle: the circle grows past them, 3 clear.
        {"a circle grows past a text that it would cut",
         target,
         {.texts = {Around({360, 712}, {20, 10})}},
         true,
         80.65f},
        {"a text that every circle in its room cuts", target, {.texts = {Around({360, 720}, {200, 20})}}, false, 58},
        // 68 off the middle, 5 past the target's side: the rectangle stops short of it.
        {"a button's middle within the circle", target, {.buttons = {{360 + 55, 640 + 40}}}, false, 54},
        {"a button's middle beyond its room", target, {.buttons = {{360, 640 + 95}}}, true, 70.71f},
    };
    for (const Case& each : cases) {
        const Image::Hole hole = HoleHugging(each.target, each.around);
        const Rect lit{hole.center - hole.halfSize, hole.center + hole.halfSize};
        EXPECT_EQ(IsRound(hole), each.isRound) << each.name;
        EXPECT_NEAR(hole.halfSize.x, each.halfWidth, 0.2f) << each.name;
        EXPECT_EQ(hole.center, each.target.Center()) << each.name;
        EXPECT_TRUE(Holds(lit, each.target)) << each.name;
        EXPECT_TRUE(Holds(HoleRoom(each.target), lit)) << each.name;
    }
}

// The room: a quarter of the shorter side and a fingertip more on every side.
TEST(GuidePlacement, AHoleMayReachAQuarterOfItsTargetsShorterSideAndAFingertipPastIt) {
    const Rect room = HoleRoom(Around({0, 0}, {200, 40}));
    EXPECT_EQ(room, Around({0, 0}, {200 + 2 * 26, 40 + 2 * 26}));
}

TEST(GuidePlacement, TheHandPointsAtItsTargetWhollyInItsRoom) {
    const Rect room{{0, 0}, {720, 1280}};
    // In the middle, and at the screen's foot, where a hand from below would not fit.
    for (const Vec2& middle : {Vec2(360, 640), Vec2(600, 40), Vec2(40, 1240)}) {
        const Rect target = Around(middle, {200, 80});
        Rect reach{Vec2(1e9f), Vec2(-1e9f)};
        for (int asked = 0; asked < 4; ++asked) {
            const std::optional<HandPlace> hand =
                HandSearch().Place(asked, target, room, target, {}, 0, kPoses, kBob, reach);
            ASSERT_TRUE(hand) << middle.x << "," << middle.y;
            EXPECT_LE(NearestPoint(target, hand->fingertip), kFingertip) << middle.x << "," << middle.y;
            EXPECT_TRUE(Holds(room, HandReach(kPoses.at(hand->pose), hand->fingertip, kBob)));
            if (middle == Vec2(360, 640)) EXPECT_EQ(hand->pose, asked) << "with room to spare, the asked hand";
        }
    }
}

// A text in the light where the hand would rest moves it elsewhere.
TEST(GuidePlacement, TheHandKeepsOffWhatIsLit) {
    const Rect room{{0, 0}, {720, 1280}}, target = Around({360, 640}, {200, 80});
    Rect reach{Vec2(1e9f), Vec2(-1e9f)};
    const auto place = [&](const std::vector<Rect>& texts, const Rect& lit) {
        return HandSearch().Place(0, target, room, lit, texts, Count(texts), kPoses, kBob, reach).value();
    };
    const HandPlace alone = place({}, target);
    const Rect where = HandReach(kPoses.at(alone.pose), alone.fingertip, 0);
    const Rect text = Around(where.Center(), {40, 20});
    const HandPlace lit = place({text}, {glm::min(target.min, text.min), glm::max(target.max, text.max)});
    EXPECT_NE(lit.fingertip, alone.fingertip);
}

// Under the dim a text is nothing the player reads now: a hand that could only point from over it still does so.
TEST(GuidePlacement, TheHandMayLieOverWhatTheDimSetsAsideButNotOverWhatIsLit) {
    const Rect room{{0, 0}, {720, 1280}}, target = Around({360, 640}, {100, 100});
    // Texts all round the target, each a finger's breadth and a little off it.
    const std::vector<Rect> texts{Around({360, 640 + 150}, {720, 180}), Around({360, 640 - 150}, {720, 180}),
                                  Around({360 - 250, 640}, {300, 120}), Around({360 + 250, 640}, {300, 120})};
    Rect reach{Vec2(1e9f), Vec2(-1e9f)};
    EXPECT_TRUE(HandSearch().Place(0, target, room, Around({360, 640}, {116, 116}), texts, 4, kPoses, kBob, reach));
    EXPECT_FALSE(HandSearch().Place(0, target, room, room, texts, 4, kPoses, kBob, reach));
}

}  // namespace
