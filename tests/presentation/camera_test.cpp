/*
 * Drives the city camera with fed touches, wheel turns and direct calls, and checks where it comes
 * to rest. The controller turns input into moves of the ortho camera rig, and the tests read the
 * rig's position, size and culling mask. The fixture gives it two boxes for bounds, anchors for
 * framing a building, a panel that takes input and a kiosk to focus on. Glides and coasting need
 * time, so most checks come after RunFor.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "framework/core/time_manager.h"
#include "presentation/camera/camera_anchor_provider.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/camera/camera_focus_building_controller.h"
#include "support/testing.h"

namespace Pellix {
namespace {

using Testing::RunFor;
using Testing::RunFrames;

struct TapCounter : WorldSelectable {
    void OnSelected() override { ++selected; }
    void OnDeselected() override { ++deselected; }
    int selected = 0, deselected = 0;
};

// At size 16 a world unit is 40 pixels wide. A panel covers the bottom of the screen.
class CameraTest : public testing::Test {
protected:
    // The controller is initialised and given its bounds before it is reset. The boxes are
    // disabled colliders, 40 and 4 units wide.
    CameraTest() {
        Testing::MountContent();
        scene = Testing::Build(R"(
            <node>
              <node class="Camera CameraBoundsArea PellixOrthoCamera PellixCameraController" position="0 50 -50"
                    rotation="45 0 0" orthographicSize="16" bounderiesColliders="boxes/*"/>
              <node name="boxes">
                <node> <component class="BoxCollider" enabled="false" size="40 1 40"/> </node>
                <node> <component class="BoxCollider" enabled="false" size="4 1 4"/> </node>
              </node>
              <canvas class="PellixCameraAnchorProvider">
                <panel name="top" anchor="top" size="0 0"/>
                <panel name="bottom" anchor="bottom" at="0 640" size="0 0"/>
                <panel name="bottomScreeningRoom" anchor="bottom" size="0 0"/>
                <panel anchor="bottom-fill" height="200" raycast="true"/>
              </canvas>
              <node name="kiosk" class="PellixCameraFocusBuildingController" position="6 0 3"/>
            </node>)");
        camera = PellixCameraController::Instance();
        camera->Init();
        camera->SetBoundaries(0);
        camera->ResetCamera();
        PellixOrthoCamera::OnFocusComplete().Add(scene.Get(), [this](Ref<GameObject>) { ++arrivals; });
        RunFrames(2);
    }

    PellixOrthoCamera& Rig() const { return camera->OrthoCamera(); }
    // The camera is tilted about the x axis alone, so its own x is also that of the ground in the
    // middle of the screen.
    float LookedAtX() const { return Rig().Position().x; }

    // Moves the finger evenly, one step a frame, and reaches `to` on the last one. Frames at rest
    // before the finger lifts take away its speed, so a drag with them does not coast.
    static void Drag(Vec2 from, Vec2 to, int frames, int framesAtRest = 0) {
        Input::FeedDown(0, from);
        RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            Input::FeedMove(0, Lerp(from, to, static_cast<float>(frame) / frames));
            RunFrames();
        }
        RunFrames(framesAtRest);
        Input::FeedUp(0, to);
        RunFrames();
    }

    Ref<GameObject> scene;
    Ref<PellixCameraController> camera;
    int arrivals = 0;
};

TEST_F(CameraTest, TheGroundFollowsTheFingerAndCoastsAfterAFlick) {
    // The finger goes 200 pixels left, which at 40 pixels a unit moves the camera 5 units right.
    Drag({500, 640}, {300, 640}, 10, 2);
    RunFor(3);
    EXPECT_NEAR(LookedAtX(), 5, 0.01f);

    Drag({500, 640}, {300, 640}, 10);
    RunFor(3);
    // The second drag adds 5 units, then coasts. The finger went 0.5 units a frame, or 30 a
    // second; a quarter is 7.5, or 0.125 a frame. Losing 4% each time, the steps add up to 0.96 /
    // 0.04 = 24 of them, so it rests near 13.
    EXPECT_NEAR(LookedAtX(), 10 + 7.5f / 60 * 24, 0.2f) << "a quarter of 30 units a second, less 4% a frame";
}

TEST_F(CameraTest, StopsAtTheCinemasBounds) {
    // The edge is half the box's width. Index 7 has no box and falls back on the first one.
    for (const auto& [index, edge] : {std::pair{1, 2.0f}, {7, 20.0f}}) {
        camera->SetBoundaries(index);
        // A drag of 680 pixels is 17 units, so two of them would overshoot either edge.
        for (int i = 0; i < 2; ++i) Drag({700, 640}, {20, 640}, 5, 2);
        RunFor(3);
        EXPECT_NEAR(LookedAtX(), edge, 0.01f);
    }
}

TEST_F(CameraTest, ADragWhileTimeStandsStillLeavesItSound) {
    // No scaled time passes, so a speed taken as distance over time would not be finite. The
    // camera must still follow the finger and then stay put.
    Time::SetScale(0);
    Drag({500, 640}, {300, 640}, 10);
    Time::SetScale(1);
    RunFor(3);
    EXPECT_NEAR(LookedAtX(), 5, 0.01f);
}

TEST_F(CameraTest, TheUiKeepsItsOwnDragsAndWheel) {
    // The panel covers the lowest 200 pixels, and the drag both starts and ends on it. The pointer
    // is left there, so the first wheel turn belongs to the panel too.
    Drag({500, 100}, {300, 150}, 10);
    Input::FeedWheel(1);
    RunFor(1);
    EXPECT_NEAR(LookedAtX(), 0, 1e-4f);
    EXPECT_EQ(Rig().Size(), 16);

    Input::FeedMove(0, {360, 640});
    Input::FeedWheel(1);
    RunFrames();
    EXPECT_FLOAT_EQ(Rig().Size(), 14.4f);
}

TEST_F(CameraTest, APinchKeepsTheGroundUnderTheFingers) {
    // The fingers' middle is at 520, which is (520 - 360) / 40 = 4 units right of the centre.
    // Their distance doubles from 100 to 200, so the size halves to 8 and the camera has to shift
    // to keep that point at 520.
    const Vec3 ground{4, 0, 0};
    Input::FeedDown(0, {470, 640});
    Input::FeedDown(1, {570, 640});
    RunFrames();
    Input::FeedMove(0, {420, 640});
    Input::FeedMove(1, {620, 640});
    RunFor(2);
    EXPECT_FLOAT_EQ(Rig().Size(), 8);
    EXPECT_NEAR(Rig().GetCamera().WorldToScreenPoint(ground).x, 520, 0.5f);
}

TEST_F(CameraTest, OnlyAFocusThatArrivesRaisesTheEvent) {
    // The target is where the camera stands, and a difference of 0.005 in size is too small for a
    // glide, so the call returns false.
    EXPECT_FALSE(camera->FocusOnPosition(Rig().FinalOffset(), 16.005f));
    camera->FocusOnPosition({9, 0, 0}, 10);
    RunFor(0.5f);
    // Cuts the glide off half way, so its arrival must not be raised later.
    camera->DirectSet({-3, 0, 0}, 12);
    RunFor(2);
    EXPECT_EQ(arrivals, 0);
    EXPECT_NEAR(LookedAtX(), -3, 1e-3f);

    // A size of 0 is held to the smallest allowed, 5.
    camera->FocusOnPosition({9, 0, 0}, 0);
    RunFor(1.1f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Rig().Size(), 5);
}

TEST_F(CameraTest, AFocusOnWhereItStandsCallsOffAGlideAway) {
    camera->DirectSet({-3, 0, 0}, 12);
    camera->FocusOnPosition({9, 0, 0}, 10);
    // No frame has run, so the camera already stands at this target. The call must still end the
    // pending glide to 9 instead of returning with it in place.
    camera->FocusOnPosition({-3, 0, 0}, 12);
    RunFor(2);
    EXPECT_NEAR(LookedAtX(), -3, 1e-3f);
}

TEST_F(CameraTest, APageHoldsTheCityAndPutsItBack) {
    camera->BackUpCamera();
    scene->Find("kiosk")->GetComponent<PellixCameraFocusBuildingController>()->FocusCamera();
    RunFor(1.1f);
    // The drag must have no effect while the page holds the camera: the kiosk is still in the
    // middle column afterwards.
    Drag({500, 640}, {300, 640}, 10);
    RunFor(1);
    const Vec3 kiosk = Rig().GetCamera().WorldToScreenPoint({6, 0, 3});
    EXPECT_EQ(Rig().Size(), 10);
    EXPECT_NEAR(kiosk.x, 360, 0.5f);
    EXPECT_NEAR(kiosk.y, 640 + 0.25f * 1.777f * 640, 1) << "it belongs in the band above the panel";

    camera->ResetCamera();
    RunFor(1.1f);
    EXPECT_NEAR(LookedAtX(), 0, 1e-3f);
    EXPECT_EQ(Rig().Size(), 16);
}

TEST_F(CameraTest, LetsGoOfAFollowedObjectThatIsDestroyed) {
    camera->Follow(scene->Find("kiosk"));
    RunFor(2);
    EXPECT_NEAR(LookedAtX(), 6, 0.01f);
    scene->Find("kiosk")->Destroy();
    // The finger must have the camera back once the followed object is gone: 6 + 5 = 11.
    Drag({500, 640}, {300, 640}, 10, 2);
    RunFor(2);
    EXPECT_NEAR(LookedAtX(), 11, 0.01f);
}

TEST_F(CameraTest, DropsDetailsOnlyWhileTheFrameRateStaysLow) {
    const auto showsDetails = [&] { return (Rig().GetCamera().cullingMask & MaskOf(Layer::Details)) != 0; };
    TimeManager::Instance()->Init();
    RunFor(3);
    // At 20 frames a second 50 frames are 2.5 seconds, too short to drop the details; 80 more make
    // it 6.5.
    RunFrames(50, 0.05f);
    EXPECT_TRUE(showsDetails());
    RunFrames(80, 0.05f);
    EXPECT_FALSE(showsDetails());

    camera->OnlyRenderUI();
    // Seven smooth seconds with the world hidden must not put any layer back in the mask, and the
    // details return only some time after the default view does.
    RunFor(7);
    EXPECT_EQ(Rig().GetCamera().cullingMask, 0u);
    camera->RenderDefault();
    EXPECT_FALSE(showsDetails());
    RunFor(1.1f);
    EXPECT_TRUE(showsDetails());
}

TEST_F(CameraTest, ATapSelectsTheNearestBuildingAndADragSelectsNothing) {
    // The collider sits on a child and the counter on its parent, so a hit has to be passed up.
    const auto building = [](std::string_view position) {
        return Testing::Build(
                   fmt::format(R"(<node position="{}"><node class="BoxCollider" size="4"/></node>)", position))
            ->AddComponent<TapCounter>();
    };
    // Both stand on the line of sight through the middle of the screen, so one tap meets the two
    // of them.
    const Ref<TapCounter> behind = building("0 0 0"), inFront = building("0 5 -5");
    // A shift of a pixel or two still counts as a tap, while the 60 pixels of the next drag
    // neither select nor deselect.
    Drag({360, 640}, {362, 641}, 1, 2);
    EXPECT_EQ(inFront->selected, 1);
    EXPECT_EQ(behind->selected, 0);

    Drag({330, 640}, {390, 640}, 4, 2);
    EXPECT_EQ(inFront->selected + inFront->deselected, 1);
    Drag({360, 1200}, {360, 1200}, 1);
    EXPECT_EQ(inFront->deselected, 1);
}

}  // namespace
}  // namespace Pellix
