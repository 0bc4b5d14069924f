/*
 * Runs single tutorial steps inside small throwaway phases and checks when each one ends. Each
 * test builds a NovicePhase panel from markup under the tutorial manager's object, with its steps
 * as child panels, and hands it to ExecutePhase. The fixture's game session then passes time and
 * sends input, while IsGuidePlaying tells whether the phase still runs. Whatever a step looks up,
 * such as an open page, an added target or a waiting customer, has to be in place before
 * ExecutePhase.
 */
#include "data/config/table_manager.h"
#include "data/settings/ui_config.h"
#include "engine/text/format.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/ui_probe.h"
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
    // Both readings must come before ExecutePhase, because the star step has already run by the
    // time that call returns.
    const int stars = CinemaRecord().GetStarSpawnCount(kStarFacility);
    const Vec3 before = PellixCameraController::Instance()->OrthoCamera().FinalOffset();

    Tutorial().ExecutePhase(root->GetComponent<NovicePhase>());
    EXPECT_EQ(CinemaRecord().GetStarSpawnCount(kStarFacility), stars + 1);
    EXPECT_TRUE(PellixUIManager::IsOpened(UIConfig::Instance()->SettingsPage));
    // Steps count from 0, so 3 is the coin building step: the three before it finished inside
    // ExecutePhase. It is still current a second later, and the phase moves on after PostExecute.
    EXPECT_EQ(Tutorial().CurStep(), 3);
    game.Wait(1);
    EXPECT_EQ(Tutorial().CurStep(), 3);

    Tutorial().PostExecute();
    game.Wait(2);
    EXPECT_FALSE(PellixNoviceManager::IsGuidePlaying());
    EXPECT_TRUE(SaveRecord().IsComplete("TrialPhase"));
    const Vec3 building = PellixGoldCoinManager::Instance()->GetGoldCoinBuilding(coinBuilding)->Position();
    const Vec3 after = PellixCameraController::Instance()->OrthoCamera().FinalOffset();
    // Only x and z are compared, so the camera's height does not count towards the distance.
    EXPECT_LT(glm::distance(Vec2(after.x, after.z), Vec2(building.x, building.z)),
              glm::distance(Vec2(before.x, before.z), Vec2(building.x, building.z)));
}

TEST_F(Lessons, AScrollerStepEndsWhenItsListIsDraggedFarEnough) {
    constexpr float kTarget = 0.3f;
    game.Run("tap MainPage/btnShop\nuntil ShopPage/recyclingList\nwait 1");
    GameObject& shop = PellixUIManager::GetPage(UIConfig::Instance()->ShopPage)->Object();
    const Ref<ScrollView> list = shop.GetComponentInChildren<RecyclingList>();
    // A reference, so the push below changes the page's own list, which the step reads by index.
    // With 4 targets before, the scroller's list becomes the fifth and the markup gets index 4.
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
    // The drag covers 700 units of screen in 0.2 s; the list must rest on the mark itself, not
    // merely past it.
    EXPECT_FLOAT_EQ(list->NormalizedPosition(), kTarget);
}

TEST_F(Lessons, TheCameraRidesWithTheFirstCustomerAtTheFoodCounterUntilServed) {
    game.Run("raise 0.1\nwait 1");
    // Emptied before the customer is placed, so that nobody else at the counter can be the one the
    // camera follows.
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

    // The step's end hangs on the customer turning to another facility, not on a fixed time; 120
    // is only the limit for that to happen.
    ASSERT_TRUE(game.RunUntil([&] { return customer->TargetFacilityId() != kFoodCounterId; }, 120));
    game.Wait(1);
    EXPECT_FALSE(PellixNoviceManager::IsGuidePlaying());
}

// A step's target under a badge at its middle, and under a lid all over. Where a tap on some part of it reaches it, the
// step points and waits; where none does, the phase drops after its patience and no sooner, and the log says why.
TEST_F(Lessons, AButtonStepWaitsForATapThatCanReachItsTarget) {
    constexpr double kPatience = 10;
    struct Cover {
        const char* name;
        float share;  // Of the target's size.
        bool isReachable;
    };
    GameObject& main = PellixUIManager::GetPage(UIConfig::Instance()->MainPage)->Object();
    RectTransform& shop = *Playtest::FindVisible("MainPage/btnShop")->GetComponent<RectTransform>();
    std::vector<Ref<RectTransform>>& targets = main.GetComponent<UIGuideTargets>()->Targets;
    targets.push_back(&shop);
    Testing::LoggedWarnings warnings;
    // A share under 1 leaves a rim of the button bare, while one over 1 reaches past its edges. On
    // a button 100 wide, the badge spans 25 to 75 and the lid -25 to 125.
    for (const Cover& cover : {Cover{"badge", 0.5f, true}, Cover{"lid", 1.5f, false}}) {
        const Ref<GameObject> lid = Testing::Build(Format(R"(<image name="{0}"/>)", cover.name), &main);
        RectTransform& rect = *lid->GetComponent<RectTransform>();
        rect.SetSize(shop.Size() * cover.share);
        // The cover is a child of the page, not of the button, so the button's middle goes through
        // screen space into the page's coordinates.
        rect.SetAnchoredPosition(main.GetComponent<RectTransform>()->ScreenToLocal(shop.ScreenRect().Center()));
        // The count itself is passed as normalTargetIndex, not one less as for the scroller's
        // targetIndex, and it means the button pushed last.
        const Ref<GameObject> root = Testing::Build(Format(R"(
            <panel name="{0}Phase" anchor="fill" class="NovicePhase" GameLevelID="-1">
              <panel size="130" class="PellixNoviceStepButton" page="MainPage" normalTargetIndex="{1}"/>
            </panel>)",
                                                           cover.name, Count(targets)),
                                                    &Tutorial().Object());
        game.Frame();
        ASSERT_EQ(Playtest::FindVisible(cover.name), lid) << "over the shop's button";
        // Drops what was logged before this phase, since the badge's round expects no warning and
        // the lid's exactly one.
        warnings.messages.clear();

        Tutorial().ExecutePhase(root->GetComponent<NovicePhase>());
        // The two waits bracket the patience: 9 s in, both phases must still run, and at 11 s only
        // the one with a reachable target.
        game.Wait(kPatience - 1);
        EXPECT_TRUE(PellixNoviceManager::IsGuidePlaying()) << cover.name;
        game.Wait(2);
        EXPECT_EQ(PellixNoviceManager::IsGuidePlaying(), cover.isReachable) << cover.name;
        EXPECT_EQ(PellixGuideManager::Instance()->IsPointing(), cover.isReachable) << cover.name;
        if (cover.isReachable) {
            EXPECT_THAT(warnings.messages, testing::IsEmpty());
            const Rect button = shop.ScreenRect();
            // A point 15% in from the button's minimum corner on both axes lies on the bare rim,
            // as the badge begins at 25%. A tap at the middle would land on the badge.
            game.Tap(glm::mix(button.min, button.max, Vec2(0.15f)));
            EXPECT_FALSE(PellixNoviceManager::IsGuidePlaying());
            EXPECT_TRUE(PellixUIManager::IsOpened(UIConfig::Instance()->ShopPage)) << "the tap went on to the button";
            game.Run("tap ShopPage/btnClose\nwait 0.5");
        } else {
            EXPECT_THAT(warnings.messages,
                        testing::ElementsAre(testing::AllOf(testing::HasSubstr(std::string(cover.name) + "Phase"),
                                                            testing::HasSubstr("btnShop lies under"),
                                                            testing::HasSubstr(lid->Path()))));
        }
        // Hidden so that the badge does not also lie over the button in the lid's round, where the
        // warning must name the lid's path.
        lid->SetActive(false);
    }
}

}  // namespace
}  // namespace Pellix
