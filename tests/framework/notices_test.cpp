/*
 * Opens the splash and the notice dialogs from their templates and checks their hold on the game:
 * when the main scene is let in, when time stops and runs again, and which buttons call back.
 * Buttons are pressed directly, and frames are run only where something has to finish.
 */
#include "engine/core/device.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/core/scenes_manager.h"
#include "framework/core/time_manager.h"
#include "framework/notices/notice_dialogs.h"
#include "support/testing.h"

using namespace PellixQuenby;
using namespace Testing;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

class NoticesTest : public testing::Test {
protected:
    void SetUp() override { MountContent(); }
    // A test that speeds the game up must not leave the next one running fast.
    void TearDown() override { TimeManager::ResetSpeed(); }
};

TEST_F(NoticesTest, TheSplashHoldsTheMainSceneBackForItsTime) {
    const Ref<GameObject> splash = Template("UI/SplashCanvas").Instantiate();
    // With game time stopped, the splash has to count real time. At 0.6 s the scene is still held;
    // by 0.85 s it is in and the splash is gone.
    Time::SetScale(0);
    RunFor(0.6f);
    EXPECT_EQ(ScenesManager::SceneLoadStatus, SceneLoadStatus::WaitForActivation);
    RunFor(0.25f);
    EXPECT_TRUE(ScenesManager::IsLoaded("Game"));
    EXPECT_FALSE(splash);
}

TEST_F(NoticesTest, PrivacyStopsTimeUntilThePlayerAgrees) {
    // A speed other than 1 shows that agreeing brings the earlier speed back and does not just
    // reset it.
    TimeManager::SpeedUp(2);
    const auto dialog = Template("UI/PrivacyCanvas").Instantiate<PrivacyCanvas>();
    bool agreed = false;
    dialog->OnOpen({&*dialog, [&](bool answer) { agreed = answer; }});
    EXPECT_EQ(Time::Scale(), 0);
    dialog->OnProtocolClick();
    dialog->OnPrivacyClick();
    EXPECT_THAT(Device::Current().openedUrls, ElementsAre(EndsWith("/terms"), EndsWith("/privacy")));
    // Reading the terms is not agreeing, so time still stands.
    EXPECT_EQ(Time::Scale(), 0);
    dialog->Find<Button>("btnAgree")->Press();
    EXPECT_TRUE(agreed);
    EXPECT_EQ(Time::Scale(), 2);
    RunFor(1.1f);
    EXPECT_FALSE(dialog);
}

TEST_F(NoticesTest, OnlyTheMarketButtonGoesToTheMarket) {
    for (const std::string button : {"closeBtn", "marketBtn"}) {
        const auto dialog = Template("UI/RateCanvas").Instantiate<RateCanvas>();
        bool went = false;
        dialog->OnOpen({&*dialog, [&] { went = true; }});
        dialog->Find<Button>(button)->Press();
        // Either button leaves time running at 1, but only marketBtn runs the callback.
        EXPECT_EQ(went, button == "marketBtn");
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(NoticesTest, TheAgeNoticeShowsWhatItIsGiven) {
    const auto dialog = Template("UI/CADPACanvas").Instantiate<CADPACanvas>();
    dialog->OnOpen("Suitable from age 8.");
    EXPECT_EQ(dialog->Find<Text>("infoText")->GetText(), "Suitable from age 8.");
    dialog->Find<Button>("btnOK")->Press();
    // No frame is run in between: the press itself hides the dialog.
    EXPECT_FALSE(dialog->IsActiveSelf());
}

}  // namespace
