/*
 * Runs tweens in quarter-second frames and compares positions, scales and callback counts with
 * values worked out by hand. Each test starts its tweens, lets a number of frames go by and then
 * reads the result. Durations are quarters of a second or multiples of them, so the samples are
 * exact floats and can be compared for equality.
 */
#include "engine/animation/tween.h"

#include "engine/time/time.h"
#include "support/testing.h"

using namespace Engine;
using namespace Testing;

namespace {

class TweenTest : public testing::Test {
protected:
    static void Quarters(int count) { RunFrames(count, 0.25f); }
    float X() const { return object->LocalPosition().x; }

    Ref<GameObject> object = GameObject::Create("target");
    int completions = 0;
};

TEST_F(TweenTest, EasesOutByDefaultAndCompletesOnce) {
    const Tween tween = Tweens::Move(object, {8, 0, 0}, 1).OnComplete([&] { ++completions; });
    Quarters(2);
    // Half the time gives 8 * (1 - 0.5 * 0.5) = 6, where a linear tween would stand at 4.
    EXPECT_EQ(X(), 6);
    Quarters(6);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrOrphaned) {
    const auto count = [&] { ++completions; };
    const Tween tween = Tweens::DelayedCall(&*object, 1, count);
    tween.Kill();
    const auto other = GameObject::Create("other");
    Tweens::Scale(other, 2, 1).OnComplete(count);
    Tweens::Kill(&*other);
    Tweens::MoveBy(object, kUp, 1).OnComplete(count);
    object->Destroy();
    Quarters(8);
    tween.Kill();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, ASequenceReadsEachStartWhenItsTurnComes) {
    // With game time at a standstill, it is SetUnscaled that lets the sequence advance.
    Time::SetScale(0);
    Tweens::Sequence(&*object)
        .Append(Tweens::Move(object, {4, 0, 0}, 0.5f))
        .Join(Tweens::Scale(object, 3, 0.25f))
        .AppendCallback([&] { object->SetLocalPosition({-8, 0, 0}); })
        .AppendInterval(0.25f)
        .Append(Tweens::Move(object, {}, 1))
        .AppendCallback([&] { ++completions; })
        .SetEase(Easing::Linear)
        .SetUnscaled();
    Quarters(1);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(object->LocalScale(), Vec3(3));
    Quarters(3);
    // The second move starts at 0.75 s from the -8 set by the callback, so at 1 s it is a quarter
    // of the way to 0.
    EXPECT_EQ(X(), -6);
    Quarters(8);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AKeptTweenTurnsRoundMidwayAndRewinds) {
    const Tween press = Tweens::Sequence(&*object).Append(Tweens::Move(object, {4, 0, 0}, 1));
    press.SetEase(Easing::Linear).KeepAlive().Pause();
    Quarters(2);
    EXPECT_EQ(X(), 0);
    press.PlayForward();
    Quarters(3);
    press.PlayBackwards();
    Quarters(1);
    // Three frames forward reach 3 and one back gives 2.
    EXPECT_EQ(X(), 2);
    press.Restart();
    Quarters(6);
    EXPECT_EQ(X(), 4);
    // The six frames ran past the one-second end; KeepAlive leaves the finished tween there to be
    // rewound.
    press.Rewind();
    Quarters(1);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, AYoyoGoesBackAndForthWithoutEnd) {
    std::vector<float> seen;
    Tweens::Float(&*object, 0, 2, 0.5f, [&](float value) { seen.push_back(value); }).SetEase(Easing::Linear).SetYoyo();
    Quarters(6);
    // Half a second is two frames, so each frame changes the value by 1 and the direction turns at
    // 2 and at 0.
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 1, 0, 1, 2));
}

}  // namespace
