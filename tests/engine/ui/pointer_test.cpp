/*
 * Feeds taps, drags, text and keys into the UI and checks which element answers. Most tests place
 * their markup inside a panel that carries a TapCounter; a click handler such as "Add 2" finds
 * that component and raises its total, so the sum tells which button was hit. Input fed by hand
 * takes effect when frames run, so the order of feeding and running frames matters. The last two
 * tests leave that panel behind for a canvas in the world and for the ready-made controls.
 */
#include "engine/render/camera.h"
#include "engine/ui/ui_testing.h"

using namespace Engine;

namespace {

// Counts what reaches it through a template's handlers.
class TapCounter : public Component {
public:
    void Add(int amount) { total += amount; }
    int total = 0;
};
REGISTER_COMPONENT(TapCounter);
// Makes Add callable by name from markup, with the number after the name as its argument.
REGISTER_HANDLER(TapCounter, Add);

class PointerTest : public UiTest {
protected:
    void ShowCounted(std::string_view xml) {
        Show(R"(<panel name="counter" class="TapCounter" anchor="fill">)" + std::string(xml) + "</panel>");
    }
    // Reading resets the total to zero, so consecutive checks in one test do not add up.
    int TakeTotal() { return std::exchange(Get<TapCounter>("counter").total, 0); }
};

TEST_F(PointerTest, ATapGoesToTheTopmostButton) {
    // Behind each case lies a 300 wide button that adds 1, and the tap lands on the centre. A
    // total of 2 means the upper button took it, 1 that it passed through, and 0 that something
    // swallowed it. With reach 25, a button spanning 20 to 40 right of the centre extends to -5
    // and is hit. The clipped one covers the centre too, but its panel shows nothing there.
    const std::pair<const char*, int> cases[] = {
        {R"(<button size="99" onClick="Add 2"/>)", 2},
        {R"(<button size="99" onClick="Add 2"><image size="50"/></button>)", 2},
        {R"(<button size="99" onClick="Add 2" interactable="false"/>)", 0},
        {R"(<image size="99" color="#00000000"/>)", 0},
        {R"(<icon size="99" fill="#fff"/><text text="Passes taps on"/>)", 1},
        {R"(<panel blocksRaycasts="false"><button order="9" size="99" onClick="Add 2"/></panel>)", 1},
        {R"(<button order="5" size="99" onClick="Add 2"/><button order="3" size="99" onClick="Add 3"/>)", 2},
        {R"(<button size="20" at="30 0" reach="25" onClick="Add 2"/>)", 2},
        {R"(<panel clip="true" size="20" at="30 0"><button anchor="center" size="200" onClick="Add 2"/></panel>)", 1},
        {R"(<button size="99" scale="0" onClick="Add 2"/>)", 1},
    };
    for (const auto& [above, total] : cases) {
        ShowCounted(R"(<button size="300" onClick="Add 1"/>)" + std::string(above));
        Tap(Vec2(360, 640));
        EXPECT_EQ(TakeTotal(), total) << above;
        // Hides this case, so that its buttons cannot take the tap meant for the next one.
        root->SetActive(false);
    }
}

TEST_F(PointerTest, APressOutlivesItsListenersButNotLeavingTheButton) {
    ShowCounted(R"(<button name="button" size="100"/>)");
    Button& button = Get<Button>("button");
    TapCounter& counter = Get<TapCounter>("counter");
    // The button spans 310 to 410, so this is one unit inside its left edge. The release at the
    // same point must still click while the button is pressed in.
    Input::FeedDown(0, {311, 640});
    Testing::RunFrames();
    EXPECT_TRUE(Input::Fingers()[0].beganOverUi);
    EXPECT_EQ(button.Sinking(), 1);
    button.SetOnClick(&counter, [&] {
        counter.Add(1);
        // The handler clears the very listeners it is being called from, and the button has to
        // survive that in the middle of the click.
        button.RemoveAllListeners();
    });
    Input::FeedUp(0, {311, 640});
    Testing::RunFrames();
    EXPECT_EQ(TakeTotal(), 1);

    button.OnClick(&counter, [&] { counter.Add(1); });
    // The finger starts on the button and is lifted 200 to the right, well past the edge at 410,
    // so no click may follow.
    Drag({360, 640}, {200, 0}, 4);
    EXPECT_EQ(TakeTotal(), 0);
}

TEST_F(PointerTest, ADragScrollsTheListThatRunsItsWayAndClicksNothing) {
    ShowCounted(R"(
      <scroll name="upright" size="400"><column>
        <scroll name="sideways" horizontal="true" height="400"><row><button size="900 400" onClick="Add 1"/></row></scroll>
        <panel height="600"/>
      </column></scroll>)");
    Drag({360, 640}, {-100, 10}, 30);
    Testing::RunFor(3);
    // The finger covers only 100, so a position above 120 shows that the list kept moving after
    // release.
    EXPECT_GT(Get<ScrollView>("sideways").ScrollPosition(), 120) << "it coasts on";
    EXPECT_EQ(Get<ScrollView>("upright").ScrollPosition(), 0);

    // The upright list is already at its top, so pulling down takes it past the end to a negative
    // position. The wide button lies under both drags and must not count either as a click.
    Drag({360, 640}, {0, -150}, 5);
    EXPECT_LT(Get<ScrollView>("upright").ScrollPosition(), 0);
    Testing::RunFor(1);
    EXPECT_EQ(Get<ScrollView>("upright").ScrollPosition(), 0) << "it springs back";
    EXPECT_EQ(TakeTotal(), 0);
}

TEST_F(PointerTest, AWorldCanvasIsTappedThroughTheCityCamera) {
    const auto camera = Testing::Build(R"(<node class="Camera" position="0 10 -10" rotation="45 0 0"/>)");
    root = Testing::Build(R"(<canvas name="world" worldSpace="true" scale="0.01" class="TapCounter">
                               <button name="star" size="80" onClick="Add 1"/></canvas>)");
    Testing::RunFrames();
    Get("star").Object().SetPosition({1, 0, 2});
    // The scale of 0.01 makes the 80 wide button 0.8 units in the world. Projecting its position
    // through the camera gives the pixel to tap, and the second tap, 200 pixels to the side, has
    // to miss.
    const Vec2 point = Camera::Main()->WorldToScreenPoint({1, 0, 2});
    Tap(point);
    Tap(point + Vec2(200, 0));
    EXPECT_EQ(root->GetComponent<TapCounter>()->total, 1);
}

TEST_F(PointerTest, TheKitsControlsAnswerToTapsAndNotifyOnlyOfChanges) {
    Testing::MountContent();
    Show(R"(<column width="400" gap="20">
              <switch name="switch"/> <slider-bar name="slider"/> <text-field name="field" characterLimit="4"/>
              <select name="select" options="a, b, c"/>
            </column>)");
    std::vector<std::string> heard;
    Get<Toggle>("switch").onValueChanged.Add(root.Get(), [&](bool on) { heard.push_back(on ? "on" : "off"); });
    Get<Dropdown>("select").onValueChanged.Add(root.Get(), [&](int index) { heard.push_back(std::to_string(index)); });
    Get<InputField>("field").onValueChanged.Add(root.Get(), [&](const std::string& text) { heard.push_back(text); });

    Tap("switch");
    // The tap has already switched it on, so this changes nothing and adds no second "on" to the
    // record.
    Get<Toggle>("switch").SetIsOn(true);
    Tap("slider");
    EXPECT_FLOAT_EQ(Get<Slider>("slider").Value(), 0.5f);

    // As through a guide's mask: a click with no press.
    EventSystem::Send(&Get("field").Object(), &ClickHandler::OnPointerClick, {});
    // The limit of 4 counts characters, not bytes: the space and three ideographs stay, and the
    // letters after them are dropped.
    Input::FeedText(" 电影院abc");
    Testing::RunFrames();
    Input::FeedKey(Input::Key::Backspace);
    Testing::RunFrames();
    // Presses that fall into one slow frame each count.
    Input::FeedKey(Input::Key::Backspace);
    Input::FeedKey(Input::Key::Backspace);
    // Both keys are handled in this one frame, taking two characters off, but listeners hear just
    // the final text " ".
    Testing::RunFrames();

    Tap("select");
    EXPECT_EQ(Get("popup").Height(), 3 * 64 + 16) << "the list is as tall as its options";
    // The third option has index 2, which is heard as "2". The silent change to 1 that follows
    // moves the caption to "b" without being heard.
    Tap(Get("optionList").Object().Child(2)->GetComponent<RectTransform>()->ScreenPoint());
    Get<Dropdown>("select").SetValueWithoutNotify(1);
    EXPECT_FALSE(Get("popup").IsActiveSelf());
    EXPECT_EQ(Get<Text>("caption").GetText(), "b");
    EXPECT_THAT(heard, testing::ElementsAre("on", " 电影院", " 电影", " ", "2"));
}

}  // namespace
