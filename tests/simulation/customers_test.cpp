/*
 * Follows customers through queues, closures, reuse and walks, and then the vehicles that bring
 * them. Most tests empty the cinema first, so that the cash, the counts and the array of customers
 * change only through what the test does. They then place or spawn customers, advance the game by
 * frames or seconds, and read the outcome from the customer, its facility or the save record.
 * Objects are reused after a customer leaves, so a reference held by a test may later stand for
 * someone else.
 */
#include "cinema_test.h"
#include "simulation/vehicles/ex_customer_manager.h"
#include "simulation/vehicles/vehicles_manager.h"

namespace Pellix {
namespace {

using enum PellixCustomerState;
using CustomersTest = CinemaTest;

constexpr FacilityType kCounter = FacilityType::TicketOfficeTicketCounter;

TEST_F(CustomersTest, TheHeadOfAQueuePaysTheDistrictsSpendingAndTheNextMovesUp) {
    EmptyTheCinema();
    const auto first = Place(kCounter, 0), second = Place(kCounter, 1);
    const int cash = CinemaRecord().cash;
    // One frame is enough for the customer at the first point to become the head of the queue; the
    // speed-up below needs someone being served.
    game.Frame();
    ASSERT_EQ(first->State(), DeQueue);

    for (int press = 0; press < 4; ++press) Facility(kCounter).QueueTimeSpeedUp(0);
    const float spending =
        District(DistrictType::TicketOffice).TbDistrictData->GetDataValueCurLevel(FacilityDataType::Spending);
    // Were the spending 0, the cash check that follows would pass without any payment. The payment
    // drops the fraction: a spending of 7.9 adds 7.
    EXPECT_GT(spending, 0);
    EXPECT_EQ(CinemaRecord().cash, cash + TruncToInt(spending));
    EXPECT_EQ(first->State(), Walk);
    // The second customer is not placed again: leaving the head of the queue must itself make the
    // next one move up.
    EXPECT_TRUE(game.RunUntil([&] { return second->State() == DeQueue; }, 2));
}

TEST_F(CustomersTest, AServiceOfNoLengthStillEnds) {
    EmptyTheCinema();
    // With a percentage of 0 while the quick pass runs, the service takes no time at all. It must
    // still come to its end and send the customer on, not wait for a duration that never passes.
    GameConfig::Instance()->QuickPassPercent = 0;
    CinemaRecord().QuickPassDuration = 60;
    const auto customer = Place(kCounter);
    game.Wait(0.1);
    EXPECT_NE(customer->TargetFacilityId(), Facility(kCounter).FacilityId);
}

TEST_F(CustomersTest, SomeoneTakenFromTheCounterFreesItAndNeverPays) {
    EmptyTheCinema();
    const auto customer = Place(kCounter);
    game.Frame();
    // The cash is read while the customer is still at the counter, so a payment made on being
    // taken back would show as well as a late one.
    const int cash = CinemaRecord().cash;
    customer->Reclaim();
    EXPECT_EQ(Facility(kCounter).TotalCustomerCount(), 0);
    // Waits past the full length of a service, so that a timer left running for the departed
    // customer would have fired.
    game.Wait(Facility(kCounter).LevelInfo().QueueTime + 1);
    EXPECT_EQ(CinemaRecord().cash, cash);
}

TEST_F(CustomersTest, ConstructionSendsCustomersToTheHallOrHomeIfThatIsClosedToo) {
    EmptyTheCinema();
    const auto customer = Place(kCounter);
    StartBuilding(DistrictType::TicketOffice);
    // A little over a second, so that the closure has been noticed and the customer has been given
    // a new target.
    game.Wait(1.1);
    EXPECT_EQ(customer->TargetFacilityId(), Facility(FacilityType::LobbyMainBody).FacilityId);
    // The customer is bound for the hall but not counted in it: having it as a target is not the
    // same as having arrived.
    EXPECT_EQ(Cinema().GetHallPassengerCount(), 0);

    // Now the refuge is closed too, so the customer takes a route out, and its object is switched
    // off at the end of it.
    StartBuilding(DistrictType::Lobby);
    game.Frame();
    EXPECT_EQ(customer->State(), MoveAlongRoute);
    EXPECT_TRUE(game.RunUntil([&] { return !customer->IsActiveSelf(); }, 90));
}

TEST_F(CustomersTest, SomeoneWhoArrivesAtAClosedPlazaIsTakenBack) {
    StartBuilding(DistrictType::Plaza);
    // Only the facility is given, no point, so the customer's first step has to deal with a plaza
    // that is already closed.
    const auto customer = Customers().Spawn({.facilityId = Facility(FacilityType::PlazaMainBody).FacilityId});
    game.Frame();
    EXPECT_FALSE(customer->IsActiveSelf());
}

TEST_F(CustomersTest, AReusedCustomerForgetsItsFacility) {
    EmptyTheCinema();
    const auto visitor = Place(FacilityType::LobbyMainBody);
    visitor->Reclaim();
    const auto passerBy = Customers().Spawn({.routeType = PellixCustomerRouteType::Wander});
    // The rest proves something only if the pool hands back the very same object, so the test
    // stops here if it does not.
    ASSERT_EQ(passerBy, visitor);
    EXPECT_EQ(passerBy->TargetFacilityId(), 0);
    EXPECT_FALSE(passerBy->HeldPoint());
}

// The manager keeps each customer's per-frame state in an array of its own, in spawn order, with gaps where someone
// left that are closed now and then; a customer's state must stay its own through all of that.
TEST_F(CustomersTest, EachCustomerKeepsItsOwnStateAsOthersComeAndGo) {
    EmptyTheCinema();
    std::vector<Ref<PellixCustomerController>> crowd;
    Ref<PellixCustomerController> turnedAway;
    for (int index = 0; index < 5; ++index) {
        crowd.push_back(Place(FacilityType::LobbyMainBody, index));
        // Lobby customers get the even places in the crowd and counter customers the odd ones, so
        // the split by parity further down keeps the lobby's five and takes away the queue's five.
        crowd.push_back(Place(kCounter, index));
        // One whose own step takes it back, halfway along the array, while the others are still to be stepped.
        if (index == 2) turnedAway = Customers().Spawn({.facilityId = 0});
    }
    // Compares the whole list in order, not just its length, then checks that each customer's
    // target agrees with the point it holds; state swapped between two customers from different
    // facilities would break that.
    const auto expectHeld = [&](const std::vector<Ref<PellixCustomerController>>& live) {
        ASSERT_EQ(Customers().Customers(), live);
        for (const auto& customer : live) {
            ASSERT_TRUE(customer->HeldPoint());
            EXPECT_EQ(customer->TargetFacilityId(), customer->HeldPoint()->Facility->FacilityId);
        }
    };
    game.Frame();
    EXPECT_FALSE(turnedAway->IsActiveSelf());
    // One of eleven has left, which is below the quarter, so this check runs while the gap is
    // still open.
    expectHeld(crowd);
    // The ninth in the crowd is a lobby customer with others before it that are about to leave, so
    // its state has to move when the gaps close.
    const Ref<PellixCustomerController> waiting = crowd[8];
    const float idle = waiting->IdleDuration();
    EXPECT_GT(idle, 0);

    // Half leave, more than the quarter at which the gaps close at the end of the frame.
    std::vector<Ref<PellixCustomerController>> stay;
    for (int index = 0; index < Count(crowd); ++index)
        (index % 2 == 0 ? stay.push_back(crowd[index]) : crowd[index]->Reclaim());
    game.Frame();
    expectHeld(stay);
    // Exactly one step more than before: a state that was reset, stepped twice or taken from
    // another customer would give a different sum.
    EXPECT_FLOAT_EQ(waiting->IdleDuration(), idle + game.GetOptions().step);

    // Those who come next reuse the objects of those who left, and start afresh.
    const auto newcomer = Place(kCounter, 0);
    // The newcomer goes to the end of the expected list, because the order is that of spawning,
    // even though its object has been used before.
    stay.push_back(newcomer);
    game.Frame();
    expectHeld(stay);
    // At most the one frame since it was placed may have been counted; more would be left over
    // from the object's former customer.
    EXPECT_LE(newcomer->IdleDuration(), game.GetOptions().step);
    EXPECT_EQ(newcomer->InteractiveTimeDuration(), 0);
}

// A walker's walk lies in its frame too, and moves with it when the gaps close: each keeps walking its own way, no
// faster than it walks, rather than taking up another's path or starting its own again.
TEST_F(CustomersTest, WalkersKeepTheirOwnWayAsTheArrayMoves) {
    EmptyTheCinema();
    std::vector<Ref<PellixCustomerController>> walkers;
    for (int index = 0; index < 8; ++index)
        walkers.push_back(Customers().Spawn({.routeType = PellixCustomerRouteType::Wander}));
    game.Wait(1);

    std::vector<Ref<PellixCustomerController>> stay;
    for (int index = 0; index < Count(walkers); ++index)
        (index % 2 == 0 ? stay.push_back(walkers[index]) : walkers[index]->Reclaim());
    const float step = game.GetOptions().step;
    constexpr int kFrames = 30;
    std::vector<float> walked(stay.size());
    // Four of the eight have just left, so the gaps close at the end of the first frame measured
    // here and the remaining frames run on the moved states.
    for (int frame = 0; frame < kFrames; ++frame) {
        std::vector<Vec3> before;
        for (const auto& walker : stay) before.push_back(walker->Position());
        game.Frame();
        for (int index = 0; index < Count(stay); ++index) {
            ASSERT_EQ(stay[index]->State(), MoveAlongRoute);
            const float moved = glm::distance(stay[index]->Position(), before[index]);
            // The 1% allows for rounding. A walker that took up another's path would jump further
            // than one step of its own speed.
            EXPECT_LE(moved, stay[index]->aiSpeed * step * 1.01f) << "walker " << index << " in frame " << frame;
            walked[index] += moved;
        }
    }
    for (int index = 0; index < Count(stay); ++index)
        EXPECT_GT(walked[index], stay[index]->aiSpeed * step * kFrames * 0.8f) << "walker " << index;
}

TEST_F(CustomersTest, AFullCarParkDoesNotPileUpCars) {
    auto& carPark = dynamic_cast<PellixEntranceController&>(Facility(FacilityType::PlazaParkingLot));
    PellixVehiclesManager& vehicles = *PellixVehiclesManager::Instance();
    EmptyTheCinema();
    const int carId = TableManager::TbCars().DataList().front().Id;
    // Thirty cars are sent to the same place, six seconds apart. Fewer than twenty at the end
    // means that they do not simply gather behind the one that is parked.
    for (int car = 0; car < 30; ++car) {
        vehicles.SpawnCar(carId, {carPark.parkingPaths[0], &carPark, carPark.Points[0], true});
        game.Wait(6);
    }
    EXPECT_LT(vehicles.VehicleCount(), 20);
}

// A manager who brings traffic to the square shortens the wait at its way in at once, not at its next level.
TEST_F(CustomersTest, AManagerWhoBringsTrafficShortensTheWaitAtTheSquaresWayIn) {
    const auto& entrance = dynamic_cast<PellixEntranceController&>(Facility(FacilityType::PlazaMainBody));
    const float before = entrance.SpawnInterval();
    game.Wait(2);
    // The interval is worked out again from its base each time. If it were built on its last
    // value, it would drift even with nothing changed.
    ASSERT_EQ(entrance.SpawnInterval(), before) << "read again every frame, and the same";
    const auto* manager =
        TableManager::TbEliteManager()
            .Where([](auto& row) { return row.BuffType == ToInt(CollectBuffType::EntranceSquareTraffic); })
            .at(0);
    SaveRecord().HireEliteManager(manager->Id);
    // The level is set on the record after the hiring, and the next frame must pick it up. With a
    // buff of 0.25, for instance, a wait of 10 becomes 10 / 1.25 = 8.
    SaveRecord().GetEliteManagerRecordData(manager->Id).level = 5;
    game.Frame();
    EXPECT_FLOAT_EQ(entrance.SpawnInterval(), before / (1 + manager->BuffValue[5]));
}

TEST_F(CustomersTest, TheExtraBusStopsEvenInLongFramesUnloadsAndLeaves) {
    PellixExCustomerManager& bus = *PellixExCustomerManager::Current;
    EmptyTheCinema();
    const int batch = bus.RandomExtraCustomerCount();
    EXPECT_GE(batch, 11);
    bus.SpawnCustomerOnArrival();
    // Steps of 0.3 are long enough to carry the bus past a stopping point between two frames. The
    // state is looked at after every single frame, so the loop ends as soon as the bus leaves, or
    // after 400 frames.
    for (int frame = 0; frame < 400 && bus.GetCarState() != PellixExCustomerManager::CarState::Leaving; ++frame)
        Testing::RunFrames(1, 0.3f);
    EXPECT_EQ(bus.GetCarState(), PellixExCustomerManager::CarState::Leaving);
    // Passers-by have no target facility, so they are left out and cannot make up for missing
    // passengers.
    const auto isVisitor = [](const auto& customer) { return customer->TargetFacilityId() != 0; };
    EXPECT_GE(std::ranges::count_if(Customers().Customers(), isVisitor), batch);
}

}  // namespace
}  // namespace Pellix
