#include <gtest/gtest.h>

#include <string>

#include "engine/core/rect_distances.h"
#include "tutorial/hand_placement.h"
#include "tutorial/hole_shape.h"

using namespace Pellix;
using Engine::DistanceToNearestPoint, Engine::Image, Engine::Rect, Engine::Vec2;

namespace {

constexpr float kFingertip = 16;

Rect Around(Vec2 middle, Vec2 size) { return {middle - size / 2.0f, middle + size / 2.0f}; }

bool Holds(const Rect& outer, const Rect& inner) { return inner.Intersection(outer) == inner; }

bool IsRound(const Image::Hole& hole) { return hole.cornerRadius >= std::min(hole.halfSize.x, hole.halfSize.y); }

// A rectangle that the hole lights, without rounded corners.
Image::Hole Lit(const Rect& rect) { return {rect.Center(), rect.Size() / 2.0f, 0}; }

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

// A button in a column of them, its label reaching past its sides and foot, the label of the one above a little past
// its top: the rectangle holds its own label and keeps its top short of the other's, rather than growing to hold it
// too.
TEST(GuidePlacement, ARectangleHoleGrowsOnlyWhereItsOwnTextsNeedIt) {
    const Rect target = Around({0, 0}, {80, 80});
    const Rect label{{-54, -50}, {54, -26}}, above{{-54, 46}, {54, 70}};
    const Image::Hole hole = HoleHugging(target, {.texts = {label, above}});
    const Rect lit{hole.center - hole.halfSize, hole.center + hole.halfSize};
    EXPECT_FALSE(IsRound(hole));
    EXPECT_TRUE(Holds(lit, target));
    EXPECT_TRUE(Holds(lit, label));
    EXPECT_LE(lit.max.y, above.min.y - 3);
    EXPECT_NEAR(lit.min.x, label.min.x - 3, 0.05f);
    EXPECT_NEAR(lit.min.y, label.min.y - 3, 0.05f);
    EXPECT_TRUE(Holds(HoleRoom(target), lit));
    // Its corners keep off the target's, where its top hugs it.
    EXPECT_LE(hole.cornerRadius * (1 - 0.7071f), lit.max.y - target.max.y + 0.01f);
}

// A side button in a column, as the main page lays them out: its label reaches past its foot, the label of the one
// above ends a few units over its top, and the badge of the one below reaches up to its label. The hole holds its own
// label clear of the ring, and each side stops in the gap before what lies beyond it.
TEST(GuidePlacement, ARectangleHoleStopsInTheGapBeforeANeighbourAndItsLabel) {
    const Rect target{{260, 216}, {348, 304}};
    const Rect label{{271.2f, 210.1f}, {336.8f, 233.9f}}, aboveLabel{{264.2f, 310}, {343.8f, 333.8f}};
    const Rect badge{{333.8f, 185.7f}, {340.2f, 208.2f}};
    const Rect above{{260, 321.6f}, {348, 409.6f}}, below{{260, 110.4f}, {348, 198.4f}};
    constexpr float kRim = 6;
    const Image::Hole hole = HoleHugging(target, {.texts = {label, aboveLabel, badge},
                                                  .buttons = {above.Center(), below.Center()},
                                                  .others = {above, below},
                                                  .rim = kRim});
    const Rect lit{hole.center - hole.halfSize, hole.center + hole.halfSize};
    EXPECT_FALSE(IsRound(hole));
    EXPECT_TRUE(Holds(lit, target));
    EXPECT_TRUE(Holds(Rect{lit.min + kRim, lit.max - kRim}, label)) << "its own label, clear of the ring";
    EXPECT_LE(lit.max.y, aboveLabel.min.y - 3) << "the label above stays dark";
    EXPECT_GE(lit.min.y, below.max.y) << "the button below stays dark";
    EXPECT_TRUE(Holds(HoleRoom(target), lit));
}

// A circle that would reach into the next button by more than a tenth of it gives way to a rectangle, whose side stops
// short of that button.
TEST(GuidePlacement, ACircleReachesNoFurtherIntoAnotherButtonThanATenth) {
    const Rect target = Around({360, 640}, {100, 100}), other = Around({450, 640}, {60, 60});
    const Image::Hole hole = HoleHugging(target, {.buttons = {other.Center()}, .others = {other}});
    const Rect lit{hole.center - hole.halfSize, hole.center + hole.halfSize};
    EXPECT_FALSE(IsRound(hole));
    EXPECT_TRUE(Holds(lit, target));
    EXPECT_LE(lit.max.x, other.min.x);
    // Further off, the circle round it reaches a tenth of the way into it at most, and stays.
    const Rect further = Around({455, 640}, {60, 60});
    const Image::Hole round = HoleHugging(target, {.buttons = {further.Center()}, .others = {further}});
    EXPECT_TRUE(IsRound(round));
    EXPECT_LE(round.center.x + round.halfSize.x - further.min.x, further.Width() / 10 + 0.01f);
}

// The ripple grows to 14 units past the hole's edge, 2 short of a text beyond it, 4 at least. Every text that changes
// that lies within its span, and one just beyond the span's side changes nothing; off a rounded corner the span is the
// square's, wider than need be.
TEST(GuidePlacement, TheRippleKeepsOffTheTextsWithinItsSpan) {
    const Image::Hole hole{{0, 0}, {100, 40}, 20};
    const Rect span = RippleSpan(hole, 14);
    const auto meets = [&](const Rect& text) { return !text.Intersection(span).IsEmpty(); };
    struct Case {
        float gap, growth;
    };
    for (const Case& each : {Case{1, 4}, Case{5, 4}, Case{10, 8}, Case{15.5f, 13.5f}, Case{16.5f, 14}, Case{30, 14}}) {
        const Rect beside{{100 + each.gap, -10}, {140 + each.gap, 10}};
        EXPECT_NEAR(RippleGrowth(hole, {beside}, 14), each.growth, 0.01f) << "beside, " << each.gap;
        EXPECT_EQ(meets(beside), each.growth < 14) << "beside, " << each.gap;
        // Off the top right corner, along its diagonal.
        const Vec2 corner = hole.center + hole.halfSize - hole.cornerRadius;
        const float out = (hole.cornerRadius + each.gap) / std::sqrt(2.0f);
        const Rect offCorner{corner + out, corner + out + 20.0f};
        EXPECT_NEAR(RippleGrowth(hole, {offCorner}, 14), each.growth, 0.01f) << "off the corner, " << each.gap;
        if (each.growth < 14) EXPECT_TRUE(meets(offCorner)) << "off the corner, " << each.gap;
    }
}

// The room: a quarter of the shorter side and a fingertip more on every side.
TEST(GuidePlacement, AHoleMayReachAQuarterOfItsTargetsShorterSideAndAFingertipPastIt) {
    const Rect room = HoleRoom(Around({0, 0}, {200, 40}));
    EXPECT_EQ(room, Around({0, 0}, {200 + 2 * 26, 40 + 2 * 26}));
}

// Whether the hand's picture covers the point, where it rests or bobbed back along its arm.
bool IsUnderHand(const HandPlace& hand, Vec2 point) {
    const HandPose& pose = kPoses.at(hand.pose);
    const float turn = glm::radians(pose.degrees);
    const auto unturned = [&](Vec2 v) {
        return Vec2(v.x * std::cos(turn) + v.y * std::sin(turn), -v.x * std::sin(turn) + v.y * std::cos(turn));
    };
    const Vec2 fromMiddle = unturned(point - hand.fingertip) - pose.fromFingertip;
    for (const float bob : {0.0f, kBob})
        if (std::abs(fromMiddle.x) <= pose.halfSide && std::abs(fromMiddle.y + bob) <= pose.halfSide) return true;
    return false;
}

bool HidesAnyOf(const HandPlace& hand, const Rect& rect) {
    for (float x = 0; x <= 1; x += 0.125f)
        for (float y = 0; y <= 1; y += 0.125f)
            if (IsUnderHand(hand, glm::mix(rect.min, rect.max, Vec2(x, y)))) return true;
    return false;
}

TEST(GuidePlacement, TheHandPointsAtItsTargetWhollyInItsRoom) {
    const Rect room{{0, 0}, {720, 1280}};
    // In the middle, and at the screen's foot, where a hand from below would not fit.
    for (const Vec2& middle : {Vec2(360, 640), Vec2(600, 40), Vec2(40, 1240)}) {
        const Rect target = Around(middle, {200, 80});
        Rect handsTried{Vec2(1e9f), Vec2(-1e9f)};
        for (int asked = 0; asked < 4; ++asked) {
            const std::optional<HandPlace> hand =
                HandSearch().Place(asked, target, room, Lit(target), {}, 0, kPoses, kBob, handsTried);
            ASSERT_TRUE(hand) << middle.x << "," << middle.y;
            EXPECT_LE(DistanceToNearestPoint(target, hand->fingertip), kFingertip) << middle.x << "," << middle.y;
            EXPECT_TRUE(Holds(room, HandBounds(kPoses.at(hand->pose), hand->fingertip, kBob)));
            if (middle == Vec2(360, 640)) EXPECT_EQ(hand->pose, asked) << "with room to spare, the asked hand";
        }
    }
}

// A text in the light where the hand would rest moves it to where it hides none of it.
TEST(GuidePlacement, TheHandKeepsOffWhatIsLit) {
    const Rect room{{0, 0}, {720, 1280}}, target = Around({360, 640}, {200, 80});
    Rect handsTried{Vec2(1e9f), Vec2(-1e9f)};
    const auto place = [&](const std::vector<Rect>& texts, const Rect& lit) {
        return HandSearch().Place(0, target, room, Lit(lit), texts, Count(texts), kPoses, kBob, handsTried).value();
    };
    const HandPlace alone = place({}, target);
    const Rect where = HandBounds(kPoses.at(alone.pose), alone.fingertip, 0);
    const Rect text = Around(where.Center(), {40, 20});
    ASSERT_TRUE(HidesAnyOf(alone, text));
    const HandPlace lit = place({text}, {glm::min(target.min, text.min), glm::max(target.max, text.max)});
    EXPECT_FALSE(HidesAnyOf(lit, text));
    EXPECT_LE(DistanceToNearestPoint(target, lit.fingertip), kFingertip);
}

// Wherever a step asks for a hand, one shows, its fingertip on the target and all of it on screen: over nothing that
// the hole lights where it can, else over the least of it.
TEST(GuidePlacement, AStepThatAsksForAHandShowsOne) {
    // The main page's dock, as the festival lesson points at its button (the mask's space, its middle at nought): the
    // hole's circle reaches a unit into the task strip's foot above, which lies under the dim but for that.
    const Rect screen{{-360, -640}, {360, 640}}, festival{{84, -627}, {176, -525}};
    const Rect label{{93, -628}, {167, -604}}, badge{{162, -552}, {168, -530}};
    const std::vector<Rect> dock{label,
                                 badge,
                                 {{-62, -634}, {62, -610}},
                                 {{198, -628}, {310, -604}},
                                 {{-48, -624}, {48, -528}},
                                 {{212, -618}, {296, -534}},
                                 {{-346, -508}, {346, -428}},
                                 {{178, -507}, {339, -425}}};
    // Texts all round the target, each a finger's breadth and a little off it, and all of it to be read; but for a
    // thin line below, what a hand there would hide.
    const Rect middle = Around({0, 0}, {100, 100}), line = Around({0, -80}, {720, 4});
    const std::vector<Rect> around{Around({0, 150}, {720, 180}), Around({-250, 20}, {300, 60}),
                                   Around({250, 20}, {300, 60}), line};
    struct Case {
        std::string name;
        Rect target;
        Image::Hole lit;
        std::vector<Rect> readable;
        int texts;
        // Lit texts that it must leave whole, and one that it may hide some of.
        std::vector<Rect> keepsWhole;
        std::optional<Rect> hidesSomeOf;
    };
    const Case cases[] = {
        {"the festival's button at the screen's foot",
         festival,
         Image::Hole::Circle(festival.Center(), 68.7f),
         dock,
         4,
         {label, badge},
         {}},
        {"a page to be read whole, hidden least over a thin line",
         middle,
         Lit(screen),
         around,
         4,
         {around[0], around[1], around[2]},
         line},
    };
    for (const Case& each : cases) {
        Rect handsTried{Vec2(1e9f), Vec2(-1e9f)};
        const std::optional<HandPlace> hand =
            HandSearch().Place(3, each.target, screen, each.lit, each.readable, each.texts, kPoses, kBob, handsTried);
        ASSERT_TRUE(hand) << each.name;
        EXPECT_LE(DistanceToNearestPoint(each.target, hand->fingertip), kFingertip) << each.name;
        EXPECT_TRUE(Holds(screen, HandBounds(kPoses.at(hand->pose), hand->fingertip, kBob))) << each.name;
        for (const Rect& text : each.keepsWhole) EXPECT_FALSE(HidesAnyOf(*hand, text)) << each.name;
        if (each.hidesSomeOf) EXPECT_TRUE(HidesAnyOf(*hand, *each.hidesSomeOf)) << each.name;
    }
}

// Under the dim a text is nothing the player reads now: a hand that could only point from over it still does so, and
// what lies in a corner of the hole's square beyond its circle lies under the dim.
TEST(GuidePlacement, TheHandMayLieOverWhatTheDimSetsAside) {
    const Rect room{{0, 0}, {720, 1280}}, target = Around({360, 640}, {100, 100});
    // Texts all round the target, each a finger's breadth and a little off it.
    const std::vector<Rect> texts{Around({360, 640 + 150}, {720, 180}), Around({360, 640 - 150}, {720, 180}),
                                  Around({360 - 250, 640}, {300, 120}), Around({360 + 250, 640}, {300, 120})};
    // Buttons in the four corners of the circle's square, beyond the circle.
    std::vector<Rect> corners;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)})
        corners.push_back(Around(Vec2(360, 640) + corner * 62.0f, {16, 16}));
    Rect handsTried{Vec2(1e9f), Vec2(-1e9f)};
    const auto hidesAnyText = [&](const HandPlace& hand) {
        return std::ranges::any_of(texts, [&](const Rect& each) { return HidesAnyOf(hand, each); });
    };
    for (const Image::Hole& lit : {Lit(Around({360, 640}, {116, 116})), Image::Hole::Circle({360, 640}, 70.8f)}) {
        const std::optional<HandPlace> hand =
            HandSearch().Place(0, target, room, lit, texts, 4, kPoses, kBob, handsTried);
        ASSERT_TRUE(hand);
        EXPECT_LE(DistanceToNearestPoint(target, hand->fingertip), kFingertip);
        EXPECT_TRUE(hidesAnyText(*hand)) << "no place keeps off them all";
    }
    // With the text on the left in the light too, the hand lies over one of those in the dim, and none of it.
    const Rect litLeft{glm::min(texts[2].min, target.min), glm::max(texts[2].max, target.max)};
    const std::optional<HandPlace> besideLit =
        HandSearch().Place(0, target, room, Lit(litLeft), texts, 4, kPoses, kBob, handsTried);
    ASSERT_TRUE(besideLit);
    EXPECT_FALSE(HidesAnyOf(*besideLit, texts[2]));
    EXPECT_TRUE(hidesAnyText(*besideLit));
    std::vector<Rect> readable = texts;
    readable.insert(readable.end(), corners.begin(), corners.end());
    // Under the hand the corners' buttons lie wholly, beyond the circle; in the square they would be lit.
    const std::optional<HandPlace> hand = HandSearch().Place(0, target, room, Image::Hole::Circle({360, 640}, 70.8f),
                                                             readable, 4, kPoses, kBob, handsTried);
    ASSERT_TRUE(hand);
    EXPECT_TRUE(std::ranges::any_of(corners, [&](const Rect& each) { return HidesAnyOf(*hand, each); }));
}

}  // namespace
