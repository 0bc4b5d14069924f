/*
 * Checks how the cinema grows and what it pays: construction, the levels of a district and its
 * parts, discounts, rewards and the gold coin buildings. Tests set the save record directly and
 * then ask the managers, which work their answers out from it. Where a price or a yield is
 * rounded, the figures are chosen to lie on the edge, so that another way of rounding would fail.
 */
#include "cinema_test.h"
#include "simulation/buffs/buff_manager.h"
#include "simulation/buildings/gold_coin_building_controller.h"
#include "simulation/buildings/gold_coin_manager.h"
#include "simulation/rewards/reward_manager.h"

namespace Pellix {
namespace {

using DistrictsTest = CinemaTest;

TEST_F(DistrictsTest, AConstructionEndsByTheDeviceClockAndBringsItsFirstParts) {
    PellixDistrictController& shop = District(DistrictType::Concession);
    PellixFacilityController& cashier = Facility(FacilityType::ConcessionCashier);
    StartBuilding(DistrictType::Concession);
    EXPECT_EQ(Cinema().GetMinBuildingTimeBuilding().Get(), &shop);
    EXPECT_EQ(shop.MainBodyController->GetNextLevel(), 1);
    // A speed-up of 0 does not finish the work, and until it is finished the parts of the district
    // stay switched off.
    EXPECT_FALSE(shop.BuildingSpeedUp(0));
    EXPECT_FALSE(cashier.IsActiveSelf());

    // The clock jumps a whole hour, but the end of the construction is noticed only as frames run,
    // hence the wait after it.
    game.Run("clock +1h\nwait 1.1");
    EXPECT_TRUE(shop.IsOperating());
    EXPECT_EQ(shop.Record->GetFacilityLevel(shop.MainBodyController->FacilityId), 1);
    EXPECT_EQ(cashier.Level, 1);
    EXPECT_TRUE(cashier.IsActiveSelf() && cashier.HasFreePoint());
}

TEST_F(DistrictsTest, AMainBodyWaitsForItsPartsAndTheyForIt) {
    PellixDistrictController& office = District(DistrictType::TicketOffice);
    EXPECT_FALSE(office.isAllFacilityMaxLevel());
    EXPECT_FALSE(office.CanBuild(true));
    // Each part is raised one level at a time until the main body's level allows no more, which is
    // just what the main body needs before it can go up itself.
    for (const auto& [id, part] : office.FacilityControllers)
        while (!part->IsMainBody && part->IsUpdateDistrictLevelEnough()) office.UpdateFacility(id, part->Level + 1);
    EXPECT_TRUE(office.isAllFacilityMaxLevel());

    const PellixFacilityController& counter = Facility(FacilityType::TicketOfficeTicketCounter);
    EXPECT_FALSE(counter.IsUpdateDistrictLevelEnough());
    StartBuilding(DistrictType::TicketOffice);
    // The speed-up is far longer than the construction, so it ends at once; the counter, refused a
    // moment ago, may then rise again.
    EXPECT_TRUE(office.BuildingSpeedUp(1'000'000));
    EXPECT_TRUE(counter.IsUpdateDistrictLevelEnough());
}

TEST_F(DistrictsTest, ADiscountRoundsHalvesToEvenAndDecidesWhatIsAffordable) {
    SaveRecord().cashDiscountPermanent = 0.25f;
    // At a quarter off, 10 costs 7.5 and is charged 8, while 6 costs 4.5 and is charged 4;
    // rounding halves up would make that 5.
    for (const auto& [price, charged] : {std::pair{1000, 750}, {10, 8}, {6, 4}})
        EXPECT_EQ(PellixBuffManager::Instance()->ApplyCashDiscount(price), charged);

    const PellixFacilityController& counter = Facility(FacilityType::TicketOfficeTicketCounter);
    // Cash equal to the discounted price is enough, and one less is not.
    CinemaRecord().cash = counter.DiscountedUpCostCash();
    EXPECT_TRUE(counter.IsUpdateCashEnough());
    --CinemaRecord().cash;
    EXPECT_FALSE(counter.IsUpdateCashEnough());
}

TEST_F(DistrictsTest, ACinemaThatEarnsNothingOffersNoExtraCash) {
    EXPECT_GT(Cinema().GetTotalProfitForExCash(), 0);
    // A bonus of -1 takes away all of the profit, and the offer must then be exactly 0.
    SaveRecord().exProfitPermanent = -1;
    EXPECT_EQ(Cinema().GetTotalProfitForExCash(), 0);
}

TEST_F(DistrictsTest, RewardsAreGrantedByKind) {
    PellixRewardManager& rewards = *PellixRewardManager::Instance();
    CinemaRecord().cash = 0;
    const RewardResult cash = rewards.ApplyReward(CommonRewardType::Cash, 2);
    // An amount of 2 stands for two hours of profit, a twenty-fourth of the day's each.
    EXPECT_EQ(cash.resultValue, RoundToInt(Cinema().GetTotalProfitPerDay() / 24 * 2));
    EXPECT_EQ(CinemaRecord().cash, cash.resultValue);

    const RewardResult movies = rewards.ApplyReward(CommonRewardType::MovieA, 3);
    EXPECT_EQ(Count(movies.movieIds), 3);
    for (const int id : movies.movieIds)
        EXPECT_EQ(TableManager::TbMovies().GetById(id).QualityId, ToInt(MovieQualityType::A));

    for (const AssistantData& assistant : TableManager::TbAssistant().DataList()) {
        // The first grant gives the assistant, the second turns into diamonds. The balance is read
        // between the two, so the sum checked is that of the conversion alone.
        EXPECT_FALSE(rewards.ApplyReward(CommonRewardType::Assistant, assistant.Id).isAssistantConvert);
        const int diamonds = SaveRecord().diamond;
        EXPECT_TRUE(rewards.ApplyReward(CommonRewardType::Assistant, assistant.Id).isAssistantConvert);
        EXPECT_EQ(SaveRecord().diamond, diamonds + assistant.Diamond);
    }
    // Perks are worked out anew each time, not added up.
    PellixBuffManager::Instance()->SynBuffValues();
    EXPECT_EQ(SaveRecord().BuildingWorkerMaxCount, 2);
    EXPECT_GT(PellixBuffManager::Instance()->GetProfitRatioTotal(), 1);
}

TEST_F(DistrictsTest, AGoldCoinBuildingFillsToItsCapacityAndKeepsItsFractions) {
    PellixGoldCoinBuildingController& building = *PellixGoldCoinManager::GoldCoinBuildingControllers.at(0);
    GoldCoinBuildingRecordData& record = SaveRecord().GetGoldCoinBuildingRecordData(building.id);
    // A long absence brings nothing here, as the building has not yet been given its level.
    PellixGoldCoinManager::SetLeaveTime(1e6f);
    EXPECT_EQ(record.goldCoin, 0);

    record.level = 1;
    // One and a half times the cost of a coin makes 1.5 coins: the claim pays out 1 and leaves 0.5
    // in the building for the next.
    PellixGoldCoinManager::SetLeaveTime(1.5f * PellixGoldCoinManager::GetGoldCoinTimeCost(building.id, 1));
    const int coins = SaveRecord().goldCoin;
    building.OnClaim();
    EXPECT_EQ(SaveRecord().goldCoin, coins + 1);
    EXPECT_NEAR(record.goldCoin, 0.5f, 1e-4f);

    PellixGoldCoinManager::SetLeaveTime(1e9f);
    EXPECT_EQ(record.goldCoin, PellixGoldCoinManager::GetGoldCoinCapacityMax(building.id, 1));
}

}  // namespace
}  // namespace Pellix
