#include "data/config/table_manager.h"
#include "data/settings/ui_config.h"
#include "engine/text/format.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/ui_probe.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/buildings/gold_coin_building_controller.h"
#include "simulation/buildings/gold_coin_manager.h"
#include "simulation/cinema_test.h"
#include "simulation/game/game_time_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "tutorial/guide_manager.h"
#include "tutorial/novice_manager.h"
#include "tutorial/soft_guide_manager.h"
#include "tutorial/steps/step_base.h"
#include "tutorial/steps/world_lookups.h"
#include "tutorial/ui_guide_targets.h"

namespace Pellix {
namespace {

constexpr int kFirstPlotStep = 10;

PellixNoviceManager& Tutorial() { return *PellixNoviceManager::Instance(); }

void ExpectFreePlay(Playtest::Session& game) {
    EXPECT_FALSE(PellixNoviceManager::IsGuidePlaying());
    EXPECT_FALSE(PellixGameTimeManager::Pause);
    EXPECT_TRUE(PellixEntranceController::CanSpawn);
    EXPECT_TRUE(PellixGuideManager::Instance()->PassEventEnable);
    game.Wait(2);
    const Vec3 before = PellixCameraController::Instance()->OrthoCamera().FinalOffset();
    game.Drag({360, 700}, {260, 600}, 0.3);
    EXPECT_GT(glm::distance(before, PellixCameraController::Instance()->OrthoCamera().FinalOffset()), 1);
}

TEST(StartPhase, FillsTheFirstShowAndHandsEverythingBack) {
    Playtest::Session game;
    game.Run("ready\nguide");
    ExpectFreePlay(game);
    EXPECT_GT(PellixScreeningRoomsManager::Current->ScreeningRoomInfos.at(1).LastCustomerCount, 5);
}

TEST(StartPhase, SwallowsTapsOutsideTheHoleAndCanBeSkipped) {
    Playtest::Session game;
    game.Run("ready\nguide " + std::to_string(kFirstPlotStep));
    ASSERT_TRUE(PellixGuideManager::Instance()->Target());
    game.Tap({40, 640});
    game.Back();
    EXPECT_EQ(Tutorial().CurStep(), kFirstPlotStep);

    Tutorial().Skip();
    ExpectFreePlay(game);
}

// A task that the start lesson finishes keeps its banner back until the lesson is over, with no page open meanwhile:
// the main page keeps the focus, and the last speeches dock off its task strip and bottom bar, which they speak of.
TEST(StartPhase, KeepsAFinishedTasksBannerBackWithNoPageOpen) {
    Playtest::Session game;
    game.Run("ready\nguide 50\nwait 1.5");
    const UIConfig& pages = *UIConfig::Instance();
    EXPECT_FALSE(PellixUIManager::IsOpened(pages.TaskPopDialog));
    EXPECT_EQ(PellixUIManager::FocusedPage(), PellixUIManager::GetPage(pages.MainPage));
    EXPECT_EQ(Playtest::FindUiProblems(), std::vector<std::string>{});
    game.Run("guide\nuntil TaskPopDialog/taskDesc 3\ngone TaskPopDialog 4");
}

class Lessons : public CinemaTest {
protected:
    void MakeSecondRoomDue() {
        for (const auto& [id, facility] : Cinema().FacilityControllers)
            if (!facility->IsMainBody && facility->District->IsOperating()) facility->District->UpdateFacility(id, 2);
        game.Run("set /GameLevelRecord/1/cash 5000\nset /NoviceStates/ScreeningRoomPhase false");
    }
    void CloseARefitPage() { game.Run("tap district:1004\ntap FacilityRefitPage/band/closeBtn"); }
};

TEST_F(Lessons, TheSecondRoomIsBuiltAfterAPageCloses) {
    MakeSecondRoomDue();
    CloseARefitPage();
    game.Run("guide");
    EXPECT_EQ(Cinema().DistrictControllers.at(701)->MainBodyController->Level, 1);
}

TEST_F(Lessons, TheSecondRoomIsJoinedOnItsPlot) {
    MakeSecondRoomDue();
    game.Run("tap district:701");
    EXPECT_EQ(Tutorial().CurStep(), 4);
    game.Run("guide");
    EXPECT_EQ(Cinema().DistrictControllers.at(701)->MainBodyController->Level, 1);
}

TEST_F(Lessons, SkippingASpeechStartsNoFurtherStep) {
    MakeSecondRoomDue();
    CloseARefitPage();
    game.Run("until GuideDialog");
    Tutorial().Skip();
    EXPECT_EQ(Tutorial().CurStep(), 0);
    ExpectFreePlay(game);
}

// The festival page fills the screen and has no room above it, so the speech box must find its room at the page's
// foot; pushed up, the page would lose its title and tabs over the top.
TEST_F(Lessons, SpeechOverAFullPageLeavesItsTitleAndTabsOnScreen) {
    game.Run("set /NoviceStates/FilmFestivalPhase false\nraise 0.2\nwait 2");
    CloseARefitPage();
    game.Run("guide 2\nuntil GuideDialog\nwait 1");
    const Rect screen{{0, 0}, PellixUIManager::ScreenSize()};
    for (const char* path : {"MovieTaskPage/textTitle", "MovieTaskPage/Btn_leftButton"}) {
        const Rect shown = Playtest::FindVisible(path)->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_FLOAT_EQ(shown.Intersection(screen).Height(), shown.Height()) << path;
    }
    Tutorial().Skip();
    game.Run("wait 0.5");
    const Rect list = Playtest::FindVisible("MovieTaskPage/recyclingList")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_LT(list.min.y, 40) << "the page takes back its foot once the speech is gone";
}

// The business report is taller than the room between the info bar and the speech box: it rises no further than the
// bar, and shrinks until the box hides none of it.
TEST_F(Lessons, ARaisedPopUpStaysBetweenTheInfoBarAndTheSpeech) {
    game.Run("set /NoviceStates/BusinessReportPhase false\nraise 0.1");
    game.Run("tap MainPage/screeningRoomBtn\ntap MovieSchedulePage/applyBtn");
    game.Run("guide 4\nuntil GuideDialog\nwait 1");
    const auto shown = [](const char* path) {
        return Playtest::FindVisible(path)->GetComponent<RectTransform>()->ScreenRect();
    };
    const Rect report = shown("StatisticsPage/frame"), bar = shown("MainInfoBarPage/imageBg");
    EXPECT_LE(report.max.y, bar.min.y);
    EXPECT_EQ(Playtest::FindUiProblems(), std::vector<std::string>{});
    Tutorial().Skip();
    game.Run("wait 0.5");
    EXPECT_GT(shown("StatisticsPage/frame").Width(), report.Width()) << "the report takes back its size";
}

TEST_F(Lessons, TheTaskHintComesWithIdlenessAndEndsForGood) {
    const SoftGuideId& hint = PellixSoftGuideManager::Instance()->guideNow;
    game.Wait(30);
    EXPECT_EQ(hint, SoftGuideId::None);
    game.Wait(17);
    EXPECT_EQ(hint, SoftGuideId::MainTaskBtn);

    SaveRecord().SetAnalyticsData("GetTaskRewardTotalTimes", 8);
    game.Wait(1);
    EXPECT_EQ(hint, SoftGuideId::None);
    EXPECT_EQ(SaveRecord().GetGuideData("MainTaskBtn"), -1);
}

// Kinds of step that no shipped lesson uses yet, run as a lesson of their own.
TEST_F(Lessons, StepsForPagesStarsAndCoinBuildingsRunInTurn) {
    constexpr int kStarFacility = 1003002;
    const int coinBuilding = TableManager::TbGoldCoinBuilding().DataList().front().Id;
    const Ref<GameObject> root = Testing::Build(Format(R"(
        <panel name="TrialPhase" anchor="fill" class="NovicePhase" GameLevelID="-1">
          <panel size="130" class="PellixNoviceStepSpawnStars" facilityId="{0}"/>
          <panel size="130" class="PellixNoviceStepSetMainPageActivityBtn"/>
          <panel size="130" class="PellixPellixNoviceStepOpenPage" page="SettingsPage"/>
          <panel size="130" class="PellixNoviceStepGoldCoinBuilding" goldCoinBuildingID="{1}"/>
          <panel size="130" class="PellixNoviceStepWaitPageClose"/>
        </panel>)",
                                                       kStarFacility, coinBuilding),
                                                &Tutorial().Object());
    const int stars = CinemaRecord().GetStarSpawnCount(kStarFacility);
    const Vec3 before = PellixCameraController::Instance()->OrthoCamera().FinalOffset();

    Tutorial().ExecutePhase(root->GetComponent<NovicePhase>());
    EXPECT_EQ(CinemaRecord().GetStarSpawnCount(kStarFacility), stars + 1);
    EXPECT_TRUE(PellixUIManager::IsOpened(UIConfig::Instance()->SettingsPage));
    EXPECT_EQ(Tutorial().CurStep(), 3);
    game.Wait(1);
    EXPECT_EQ(Tutorial().CurStep(), 3);

    Tutorial().PostExecute();
    game.Wait(2);
    EXPECT_FALSE(PellixNoviceManager::IsGuidePlaying());
    EXPECT_TRUE(SaveRecord().IsComplete("TrialPhase"));
    const Vec3 building = PellixGoldCoinManager::Instance()->GetGoldCoinBuilding(coinBuilding)->Position();
    const Vec3 after = PellixCameraController::Instance()->OrthoCamera().FinalOffset();
    EXPECT_LT(glm::distance(Vec2(after.x, after.z), Vec2(building.x, building.z)),
              glm::distance(Vec2(before.x, before.z), Vec2(building.x, building.z)));
}

TEST_F(Lessons, AScrollerStepEndsWhenItsListIsDraggedFarEnough) {
    constexpr float kTarget = 0.3f;
    game.Run("tap MainPage/btnShop\nuntil ShopPage/recyclingList\nwait 1");
    GameObject& shop = PellixUIManager::GetPage(UIConfig::Instance()->ShopPage)->Object();
    const Ref<ScrollView> list = shop.GetComponentInChildren<RecyclingList>();
    std::vector<Ref<RectTransform>>& targets = shop.GetComponent<UIGuideTargets>()->Targets;
    targets.push_back(list->GetComponent<RectTransform>());
    const Ref<GameObject> root = Testing::Build(Format(R"(
        <panel name="TrialPhase" anchor="fill" class="NovicePhase" GameLevelID="-1">
          <panel size="130" class="PellixNoviceStepScroller" page="ShopPage" targetIndex="{0}"
                 scrollerTargetPosition="{1}"/>
        </panel>)",
                                                       Count(targets) - 1, kTarget),
                                                &Tutorial().Object());
    Tutorial().ExecutePhase(root->GetComponent<NovicePhase>());
    game.Wait(1);
    // While a drag is asked for, a tap in the hole does nothing.
    game.Tap({360, 700});
    EXPECT_TRUE(PellixNoviceManager::IsGuidePlaying());
    EXPECT_FLOAT_EQ(list->NormalizedPosition(), 0);

    // Up the screen, which scrolls the list on; the step then stops it at its mark.
    game.Drag({360, 280}, {360, 980}, 0.2);
    game.Wait(1);
    EXPECT_FALSE(PellixNoviceManager::IsGuidePlaying());
    EXPECT_FALSE(PellixGuideManager::Instance()->DragEnable);
    EXPECT_FLOAT_EQ(list->NormalizedPosition(), kTarget);
}

TEST_F(Lessons, TheCameraRidesWithTheFirstCustomerAtTheFoodCounterUntilServed) {
    game.Run("raise 0.1\nwait 1");
    EmptyTheCinema();
    const Ref<PellixCustomerController> customer = Place(FacilityType::ConcessionCashier);
    const Ref<GameObject> root = Testing::Build(R"(
        <panel name="TrialPhase" anchor="fill" class="NovicePhase" GameLevelID="-1">
          <panel size="130" class="PellixNoviceStepCamera" guideCameraType="Follow" guideFollowType="FoodCounter"/>
        </panel>)",
                                                &Tutorial().Object());
    Tutorial().ExecutePhase(root->GetComponent<NovicePhase>());
    game.Wait(2);
    ASSERT_TRUE(PellixNoviceManager::IsGuidePlaying());
    const Vec3 camera = PellixCameraController::Instance()->OrthoCamera().FinalOffset();
    EXPECT_LT(glm::distance(Vec2(camera.x, camera.z), Vec2(customer->Position().x, customer->Position().z)), 2);

    ASSERT_TRUE(game.RunUntil([&] { return customer->TargetFacilityId() != kFoodCounterId; }, 120));
    game.Wait(1);
    EXPECT_FALSE(PellixNoviceManager::IsGuidePlaying());
}

}  // namespace
}  // namespace Pellix
