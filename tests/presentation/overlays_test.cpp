#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/overlays/count_down_items.h"
#include "presentation/overlays/customer_items.h"
#include "presentation/overlays/star_item.h"
#include "presentation/overlays/world_ui.h"
#include "simulation/cinema_test.h"

namespace Pellix {
namespace {

class OverlaysTest : public CinemaTest {
protected:
    OverlaysTest() {
        EmptyTheCinema();
        Overlays().ReclaimAll();
    }

    static PellixWorldUI& Overlays() { return *PellixWorldUI::Instance(); }
    template <class Item>
    static Ref<Item> Shown() {
        return Overlays().Object().GetComponentInChildren<Item>();
    }
    void TapInWorld(Button& button) {
        PellixCameraController::Instance()->DirectSet(button.Position() * Vec3(1, 0, 1), 12);
        game.Frame();
        game.Tap(button.GetRect().ScreenPoint());
    }
};

TEST_F(OverlaysTest, AStarIsCollectedOnceAndGivesInputBack) {
    auto& level = SaveRecord().GetCurrentGameLevelRecordData();
    level.SetStarSpawnCount(1, 1);
    const Ref<PellixStarItem> star = Overlays().ShowStar(1, {0, 3, 10});
    game.Wait(0.6);
    TapInWorld(*star->StarButton());
    EXPECT_TRUE(star->IsCollected());
    star->OnStarClick();
    EXPECT_EQ(level.GetStarSpawnCount(1), 0);
    EXPECT_TRUE(game.RunUntil([] { return PellixUIManager::CanvasGroup->BlocksRaycasts(); }, 5));
}

TEST_F(OverlaysTest, AQueueGaugeIsHurriedByATapAndThenLetsGo) {
    const PellixFacilityController& seller = Facility(FacilityType::TicketOfficeTicketSeller);
    Place(FacilityType::TicketOfficeTicketSeller);
    ASSERT_TRUE(game.RunUntil([&] { return seller.QueueTimeElapsed > 0; }, 10));
    const Ref<PellixQueueCountDownItem> gauge = seller.QueueCountDownItem;
    const float duration = seller.QueueTimeDuration;
    TapInWorld(*gauge->SpeedUpButton());
    EXPECT_GT(gauge->Find<Image>("fillImageGreen")->FillAmount(), 0.25f);

    ASSERT_TRUE(game.RunUntil([&] { return !gauge->Facility(); }, duration));
    EXPECT_TRUE(gauge->IsActiveSelf()) << "it must stay out of the pool, since the counter keeps it";
    EXPECT_FALSE(gauge->SpeedUpButton()->IsActiveInHierarchy());
}

TEST_F(OverlaysTest, ABubbleWaitsOutItsDelayAndGoesWithItsCustomer) {
    const Ref<PellixCustomerController> customer = Place(FacilityType::LobbySeat);
    Overlays().ShowEmojiHappy(customer, 1);
    const Ref<PellixEmojiItem> bubble = Shown<PellixEmojiItem>();
    game.Wait(0.9);
    EXPECT_FALSE(bubble->Object().Child(0)->IsActiveSelf());
    game.Wait(5.9);
    EXPECT_TRUE(bubble->Object().Child(0)->IsActiveInHierarchy());
    EXPECT_LT(glm::distance(bubble->Position(), customer->EmojiUIPosition()->Position()), 0.1f);
    game.Wait(0.3);
    EXPECT_FALSE(bubble->IsActiveSelf());

    Overlays().ShowEmojiHappy(customer);
    Customers().ReclaimAll();
    game.Frame();
    EXPECT_FALSE(Shown<PellixEmojiItem>());
}

TEST_F(OverlaysTest, ASitesCountdownFollowsTheClockAndEndsWithTheWork) {
    StartBuilding(DistrictType::Lobby);
    const Ref<PellixBuildingCountDownItem> countDown = Shown<PellixBuildingCountDownItem>();
    const int seconds = District(DistrictType::Lobby).MainBodyController->LevelInfo().UpCostTime;
    game.Run(fmt::format("clock +{}s\nwait 0.4", seconds - 10));
    EXPECT_EQ(countDown->Find<Text>("countDownText")->GetText(), "9s");
    EXPECT_FLOAT_EQ(countDown->Find<Image>("fillImage")->FillAmount(), 1 - 9.0f / seconds);
    game.Run("clock +10s\nwait 0.4");
    EXPECT_FALSE(countDown->IsActiveSelf());
}

}  // namespace
}  // namespace Pellix
