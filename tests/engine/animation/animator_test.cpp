/*
 * Plays small XML animations on built nodes and checks poses, states and events after a fixed
 * number of frames. Parameters and triggers choose the clip, frames of a quarter second advance
 * it, and the cabin's position shows how far it has come. The skeleton player is driven by the
 * same animation through queued orders.
 */
#include "engine/animation/animator.h"

#include "engine/animation/skeleton_player.h"
#include "engine/assets/node.h"
#include "engine/time/time.h"
#include "support/testing.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

namespace {

// The cabin rests at height 2 and position tracks add to that, so Rise, from 0 to 8 within a
// second, takes it from 2 to 10.
class AnimatorTest : public testing::Test {
protected:
    void SetUp() override {
        AddContent(R"(
          <animation name="lift" start="Down">
            <clip name="Down"/>
            <clip name="Rise" speed="speed"><track path="cabin" property="position" keys="0: 0; 1: 0 8 0"/></clip>
            <clip name="Ring" next="Down">
              <track path="cabin" property="scale" keys="0: 1; 1: 2"/> <event time="0.5" name="ding"/>
            </clip>
            <clip name="Vanish"><track property="active" ease="Step" keys="0: 1; 0.5: 0"/></clip>
            <clip name="Climb" loop="true"><track path="cabin" property="position" by="floors" keys="0: 0; 1: 0 1 0"/></clip>
            <transition to="Ring" trigger="Ring"/>
            <transition from="Down" to="Rise" when="up" is="1"/>
            <transition from="Rise" to="Down" when="up" is="0"/>
          </animation>)",
                   "animations/fixture.xml");
        root = Build(
            R"(<node name="lift" class="Animator" controller="lift"><node name="cabin" position="1 2 0"/></node>)");
        animator = root->GetComponent<Animator>();
        cabin = root->Find("cabin");
    }

    Ref<GameObject> root, cabin;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ParametersChooseTheStateAndLeavingItRestoresThePose) {
    animator->SetBool("up", true);
    // Half a second is half of Rise: 2 + 4 = 6.
    RunFrames(2, 0.25f);
    EXPECT_EQ(cabin->LocalPosition(), Vec3(1, 6, 0));
    // Setting the value it already has must not start the clip again; the cabin goes on to 10 and
    // stays there.
    animator->SetBool("up", true);
    RunFrames(4, 0.25f);
    EXPECT_EQ(cabin->LocalPosition().y, 10);

    animator->SetBool("up", false);
    // Checked without running a frame: the change of state and the return to the rest pose happen
    // within SetBool.
    EXPECT_TRUE(animator->IsInState("Down"));
    EXPECT_EQ(cabin->LocalPosition().y, 2);
}

TEST_F(AnimatorTest, ATriggerPlaysOnceWithItsEventsAndExitHooks) {
    std::vector<std::string> heard;
    animator->OnEvent().Add(&*root, [&](const std::string& name) { heard.push_back(name); });
    animator->onStateExit.Add(&*root, [&](const AnimatorStateInfo& state) { heard.emplace_back(state.name); });
    animator->SetTrigger("Ring");
    RunFrames(12, 0.25f);
    // Leaving Down is heard first, then the event at half a second, then the end of Ring. Twelve
    // frames are three seconds, so a trigger that stayed set would have added more.
    EXPECT_THAT(heard, ElementsAre("Down", "ding", "Ring"));
}

TEST_F(AnimatorTest, TheSpeedParameterHoldsOrReversesAndClampsAtTheStart) {
    // Needed even though Play names the state, since Rise is left for Down when this is 0.
    animator->SetBool("up", true);
    animator->Play("Rise", 0.5f);
    animator->SetFloat("speed", 0);
    RunFrames(3, 0.25f);
    EXPECT_EQ(cabin->LocalPosition().y, 6);
    animator->SetFloat("speed", -1);
    // Two seconds backwards from the middle would end far before the start. Held at the start
    // instead, the clip moves at once when the speed turns positive: a quarter second gives 2 + 2
    // = 4.
    RunFrames(8, 0.25f);
    EXPECT_EQ(cabin->LocalPosition().y, 2);
    animator->SetFloat("speed", 1);
    RunFrames(1, 0.25f);
    EXPECT_EQ(cabin->LocalPosition().y, 4);
}

// A track's values times the parameter it names, 1 until code sets it: the clip gives the motion, the code its reach.
TEST_F(AnimatorTest, ATrackIsMultipliedByTheParameterItNames) {
    animator->Play("Climb");
    // Half of a climb of 1 gives 2.5. With the parameter at 4, three quarters of the clip give 2 +
    // 0.75 × 4 = 5.
    RunFrames(2, 0.25f);
    EXPECT_EQ(cabin->LocalPosition().y, 2.5f);
    animator->SetFloat("floors", 4);
    RunFrames(1, 0.25f);
    EXPECT_EQ(cabin->LocalPosition().y, 5);
}

TEST_F(AnimatorTest, OnlyAnUnscaledOneRunsWhileTimeStandsStill) {
    Time::SetScale(0);
    animator->SetBool("up", true);
    RunFrames(1, 0.25f);
    EXPECT_EQ(cabin->LocalPosition().y, 2);
    animator->SetUnscaled();
    RunFrames(1, 0.25f);
    EXPECT_EQ(cabin->LocalPosition().y, 4);
}

TEST_F(AnimatorTest, AClipCanSwitchItsObjectOffWhichResetsEverything) {
    animator->SetBool("up", true);
    animator->Play("Vanish");
    RunFrames(3, 0.25f);
    ASSERT_FALSE(root->IsActiveSelf());
    // Set while the object is off and forgotten when it comes back, as is the bool above.
    // Otherwise Ring or Rise would be playing after the frames below, and not Down.
    animator->SetTrigger("Ring");
    root->SetActive(true);
    RunFrames(3, 0.25f);
    EXPECT_TRUE(root->IsActiveSelf());
    EXPECT_TRUE(animator->IsInState("Down"));
}

TEST_F(AnimatorTest, ASkeletonTakesOrdersWhileHiddenAndSurvivesHandlersThatHideIt) {
    const auto figure =
        Build(R"(<node class="SkeletonPlayer" skeleton="lift" active="false"><node name="cabin"/></node>)");
    const auto player = figure->GetComponent<SkeletonPlayer>();
    std::vector<std::string> completed;
    // Both orders are given before the figure has ever been active, and have to be kept until it
    // is.
    player->SetAnimation("Ring", false);
    player->AddAnimation("Rise", true);
    // Hides the figure from within its own update, at the event halfway through Ring.
    player->OnEvent().Add(&*figure, [&](const std::string&) { figure->SetActive(false); });
    player->onComplete.Add(&*figure, [&](const std::string& name) { completed.push_back(name); });

    figure->SetActive(true);
    RunFrames(4, 0.25f);
    ASSERT_FALSE(figure->IsActiveSelf());
    figure->SetActive(true);
    // Unlike the animator, the player goes on where it stopped: half a second is left of Ring,
    // then two rounds of Rise fill the rest of the 2.5 seconds.
    RunFrames(10, 0.25f);
    EXPECT_THAT(completed, ElementsAre("Ring", "Rise", "Rise"));

    // Also drops the handlers, so this time Ring passes its event and the figure stays visible.
    player->Initialize();
    player->SetAnimation("Ring", false);
    RunFrames(4, 0.25f);
    EXPECT_TRUE(figure->IsActiveSelf());
}

TEST(AnimationSet, RefusesWhatIsMalformed) {
    int number = 0;
    // In order: an unknown property, keys that go back in time, an unknown easing, a next clip
    // that does not exist, a clip named twice and a misspelt attribute.
    for (const std::string body : {
             R"(<clip name="A"><track property="sparkle" keys="0: 1"/></clip>)",
             R"(<clip name="A"><track property="scale" keys="1: 1; 0: 2"/></clip>)",
             R"(<clip name="A"><track property="scale" keys="0: 1 Wobbly"/></clip>)",
             R"(<clip name="A" next="B"/>)",
             R"(<clip name="A"/><clip name="A"/>)",
             R"(<clip name="A" lop="true"/>)",
         }) {
        // Each body gets a name of its own, so that no lookup can meet an earlier one. Adding the
        // text succeeds; it is Find that refuses it.
        const std::string name = "bad" + std::to_string(++number);
        AddContent("<animation name='" + name + "'>" + body + "</animation>", "animations/" + name + ".xml");
        EXPECT_THROW(AnimationSet::Find(name), ContentError) << body;
    }
}

}  // namespace
