/*
 * Checks the easing curves against known values, then the tween loop: order of callbacks, scaled
 * and unscaled time, a full loop, and tweens that lose their target or throw. Each loop test
 * starts with a new loop with room for 40 tweens and steps it frame by frame. Callbacks leave
 * marks in a string, so what ran, and in which order, can be compared at once.
 */
#include "framework/tween/tween_manager.h"

#include "engine/time/time.h"
#include "framework/tween/tween_extensions.h"
#include "support/testing.h"

using namespace PellixQuenby;
using namespace Testing;

namespace {

class TweenManagerTest : public testing::Test {
protected:
    void SetUp() override { TweenManager::Init(40, 5, 0, true); }
    Callback<> Note(char mark) {
        return Callback<>::Unowned([this, mark] { notes += mark; });
    }

    std::string notes;
};

TEST(Ease, CurvesPassThroughTheirKnownPoints) {
    using enum Ease::Type;
    // Goes one past BounceInOut, so a number without a named curve must still run from 0 to 1.
    for (int type = 0; type <= ToInt(BounceInOut) + 1; ++type) {
        EXPECT_NEAR(Ease::GetFunction(Ease::Type{type})(0), 0, 1e-5) << type;
        EXPECT_NEAR(Ease::GetFunction(Ease::Type{type})(1), 1, 1e-5) << type;
    }
    // CubicOut, for one, is 1 - 0.25^3 = 0.984375. Type{31} gives its input back, a straight line.
    const std::pair<Ease::Type, float> atThreeQuarters[] = {
        {QuadOutIn, 0.875f},   {CubicOut, 0.984375f},  {QuartInOut, 0.96875f},   {SineOut, 0.92388f},
        {CircInOut, 0.93301f}, {ExpoInOut, 0.984375f}, {ElasticOut, 1.00510f},   {ElastinInOut, 1.01105f},
        {BackOut, 1.16115f},   {BounceIn, 0.52734f},   {BounceInOut, 0.859375f}, {Ease::Type{31}, 0.75f},
    };
    for (const auto& [type, value] : atThreeQuarters)
        EXPECT_NEAR(Ease::GetFunction(type)(0.75f), value, 1e-4) << ToInt(type);
}

TEST_F(TweenManagerTest, CallbacksRunInOrderAndOnlyUnscaledOnesWhileTimeStandsStill) {
    TweenManager::DelayedCall(1, Note('a'))->OnComplete(Note('b'));
    TweenManager::DelayedCall(0, Note('u'), true);
    TweenManager::NextFrame(Note('n'), 3, true);
    Time::SetScale(0);
    // At scale 0 the unscaled call is due at once, the one set for three frames is not, and the
    // one-second call stands still.
    RunFrames(2, 0.25f);
    EXPECT_EQ(notes, "u");
    Time::SetScale(1);
    // That makes 0.75 s of game time, just short of the second; the next frame completes it and
    // runs a, then b.
    RunFrames(3, 0.25f);
    EXPECT_EQ(notes, "un");
    RunFrames(1, 0.25f);
    EXPECT_EQ(notes, "unab");
}

TEST_F(TweenManagerTest, AFullLoopDropsTheTweenAndClosesItsHolesLater) {
    for (int i = 0; i < 39; ++i) TweenManager::DelayedCall(0, {});
    // Takes the fortieth and last place, so the next call is refused. That one still gets an
    // object, inactive, on which Kill may be called.
    const TweenCasePtr last = TweenManager::DelayedCall(9, {});
    const TweenCasePtr refused = TweenManager::DelayedCall(0, Note('x'));
    EXPECT_FALSE(refused->isActive);
    refused->Kill();
    RunFrames(2);
    EXPECT_EQ(notes, "");
    // The 39 short tweens have ended and the gaps are closed, so last has moved to the front: an
    // activeId can change while its tween runs.
    EXPECT_EQ(last->activeId, 0);
    EXPECT_TRUE(last->isActive);
}

TEST_F(TweenManagerTest, NumbersOvershootAndColoursDoNot) {
    float number = 0;
    Color color;
    TweenManager::DoFloat(0, 10, 1, Callback<float>::Unowned([&](float v) { number = v; }))
        ->SetEasing(Ease::Type::BackIn);
    TweenManager::DoColor(kBlack, kWhite, 1, Callback<Color>::Unowned([&](Color v) { color = v; }))
        ->SetEasing(Ease::Type::BackIn);
    RunFrames(1, 0.25f);
    // BackIn dips below 0 early on; the number follows it, while the colour stays at its start.
    EXPECT_LT(number, 0);
    EXPECT_EQ(color, kBlack);
}

TEST_F(TweenManagerTest, ALostTargetOrAThrowingCallbackEndsOnlyThatTween) {
    const auto target = GameObject::Create("target");
    TweenExtensions::MDOScale(target, Vec3(2), 0.5f)->OnComplete(Note('x'));
    // Destroyed before the first frame, so the scaling ends without its OnComplete and no x
    // appears.
    target->Destroy();
    ExpectError("tripped");
    TweenManager::DelayedCall(0, [] { throw std::runtime_error("tripped"); });
    TweenManager::DelayedCall(0.5f, Note('a'));
    RunFor(1);
    EXPECT_EQ(notes, "a");
}

}  // namespace
