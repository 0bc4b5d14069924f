/*
 * Runs script commands against small pages mounted as the Loading scene and checks both what they
 * do and what they say when they fail. A command finds a node by its path, works it through the
 * input a player would use, and throws a Failure whose text names the obstacle. The `ui` command
 * gives the same page as JSON, with rects counted from the top left of the window. Content must be
 * added before the session is made, since the session opens the page.
 */
#include "engine/ui/ui.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "support/testing.h"

using namespace Playtest;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace {

TEST(UiCommandsTest, ScriptsReadAndWorkAPageThroughRealInput) {
    Testing::MountContent();
    Testing::AddContent(R"(
      <scene name="Loading"><canvas name="Form">
        <text-field name="field" anchor="top-left" size="300 80"/>
        <switch name="switch"/>
        <button name="buried" anchor="bottom" size="80"/> <image name="lid" anchor="bottom" size="90"/>
        <button name="away" anchor="right" at="200 0" size="80"/>
      </canvas></scene>)",
                        "scenes/form.xml");
    Session session;
    // Erase takes back one letter, so Rialtos becomes Rialto. The wait for whenOn comes before the
    // check that whenOff is gone, as the tap needs frames to take effect.
    session.Run(
        "tap Form/field\ntype Rialtos\nerase\nexpect field/typed Rialto\ntap switch\nuntil whenOn\ngone whenOff");
    EXPECT_THAT(session.Run("ui"), HasSubstr(R"("rect":[0,0,300,80],"button":true,"enabled":true)"));

    // Pairs a script with a part of its message. The lid is drawn after the buried button and is
    // larger, 90 against 80, so it would take the tap.
    const std::pair<const char*, const char*> failures[] = {
        {"tap buried", "would go to Form/lid"}, {"tap away", "off screen"},     {"until nothing 0.1", "did not show"},
        {"expect typed Odeon", "Rialto"},       {"gone switch", "still shows"},
    };
    // The scripts share one session, so a failed command must leave it fit to run the next.
    for (const auto& failure : failures)
        EXPECT_THAT([&] { session.Run(failure.first); }, ThrowsMessage<Failure>(HasSubstr(failure.second)));
}

TEST(UiCommandsTest, ReportsImagesAndWaitsForAButtonToBeEnabled) {
    Testing::MountContent();
    Testing::AddContent(R"(
      <scene name="Loading"><canvas name="Form">
        <button name="locked" size="80" interactable="false"/>
        <image name="bar" anchor="top" size="200 20" sprite="bar_blue" fillAmount="0.25"/>
        <node name="hidden" active="false"><text name="note" text="later"/></node>
      </canvas></scene>)",
                        "scenes/form.xml");
    Session session;
    // The canvas is 720 wide, so a bar of 200 anchored at the top middle starts at (720 - 200) / 2
    // = 260.
    EXPECT_THAT(session.Run("ui"), HasSubstr(R"("path":"Form/bar","text":"","rect":[260,0,200,20],"button":false,)"
                                             R"("enabled":true,"sprite":"bar_blue","fill":0.25})"));
    EXPECT_THAT(session.Run("ui"), Not(HasSubstr("note")));
    // A text has no image, and says so in the same fields.
    EXPECT_THAT(session.Run("ui all"), HasSubstr(R"("path":"Form/hidden/note","text":"later",)"));
    EXPECT_THAT(session.Run("ui all"), HasSubstr(R"("sprite":null,"fill":null,"inactive":true})"));

    // A disabled button already counts as showing; the word `enabled` makes the wait stricter, and
    // any other word there is refused with the usage text.
    session.Run("until locked 0.1");
    EXPECT_THAT([&] { session.Run("until locked enabled 0.1"); },
                ThrowsMessage<Failure>(HasSubstr("Form/locked stayed disabled")));
    EXPECT_THAT([&] { session.Run("until locked soon"); }, ThrowsMessage<Failure>(HasSubstr("[enabled]")));
}

// A drag that starts or ends at a node presses where a tap on it would, wherever the node has gone.
TEST(UiCommandsTest, ADragFromANodeStartsWhereItStands) {
    Testing::MountContent();
    Testing::AddContent(R"(
      <scene name="Loading"><canvas name="Form">
        <scroll name="list" anchor="top" at="0 -100" size="300 400"><column>
          <repeat count="12"><button name="row" size="300 100" text="${i}"/></repeat>
        </column></scroll>
        <button name="buried" anchor="bottom" size="80"/> <image name="lid" anchor="bottom" size="90"/>
      </canvas></scene>)",
                        "scenes/form.xml");
    Session session;
    // Looks the row up afresh at each call. Rows scrolled out of the list still count, so the
    // index names the same row before and after the drag.
    const auto rowAt = [] { return FindVisible("list/row[1]")->GetComponent<Engine::RectTransform>()->ScreenRect(); };
    const Engine::Rect before = rowAt();
    // Row 1 is the second row, centred 250 pixels below the top of the screen, so a drag to 20
    // moves the finger up by 230. Twelve rows of 100 in a list of 400 leave enough to scroll.
    session.Run("drag list/row[1] 360 20 0.3\nwait 1");
    EXPECT_GT(rowAt().min.y, before.min.y + 100) << "the list went up with the finger";
    // One under something else is not pressed at all, as a tap on it would not be.
    EXPECT_THAT([&] { session.Run("drag buried 360 20 0.3"); },
                ThrowsMessage<Failure>(HasSubstr("would go to Form/lid")));
}

// A window wider than 3:4 shows the game in a column in its middle, as a player's does; a script's points and `ui`'s
// rects are the window's.
TEST(UiCommandsTest, AWideWindowHoldsTheGameInItsColumn) {
    Testing::MountContent();
    Testing::AddContent(R"(
      <scene name="Loading"><canvas name="Form">
        <button name="corner" anchor="top-left" size="100 80"/> <switch name="switch" anchor="bottom-right" size="80"/>
      </canvas></scene>)",
                        "scenes/form.xml");
    Options options;
    // The column is 720 * 3 / 4 = 540 wide and starts at (1280 - 540) / 2 = 370. The page is
    // scaled by 720 / 1280 = 0.5625, which makes the 100 by 80 corner 56 by 45 and puts the switch
    // at 370 + 540 - 45 = 865.
    options.size = {1280, 720};
    Session session(options);
    EXPECT_EQ(Engine::Device::Current().screenSize, Engine::Vec2i(540, 720));
    EXPECT_THAT(session.Run("ui"), HasSubstr(R"("path":"Form/corner","text":"","rect":[370,0,56,45])"));
    EXPECT_THAT(session.Run("ui"), HasSubstr(R"("path":"Form/switch","text":"","rect":[865,675,45,45])"));
    // The first tap gives the middle of the switch in window pixels and the second names the node;
    // both must reach the same switch, on and then off again.
    session.Run("tap 887 697\nuntil whenOn 0.1\ntap switch\nuntil whenOff 0.1");
}

}  // namespace
