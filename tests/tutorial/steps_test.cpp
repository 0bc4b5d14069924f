#include "data/config/table_manager.h"
#include "data/settings/ui_config.h"
#include "engine/text/format.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/buildings/gold_coin_building_controller.h"
#include "simulation/buildings/gold_coin_manager.h"
#include "tutorial/lessons.h"
#include "tutorial/steps/world_lookups.h"
#include "tutorial/ui_guide_targets.h"

namespace Pellix {
namespace {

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
