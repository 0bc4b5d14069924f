/*
 * Gives the simulation tests a running game and short ways to reach into it. Each test gets a
 * session of its own, made ready in the constructor; the static helpers go through the game's
 * current managers, so they need that session to be running. A test can empty the cinema, place
 * customers by hand and then advance the game through the session.
 */
#pragma once

#include "playtest/session.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/kinds/entrance_controller.h"
#include "simulation/game/current.h"
#include "support/testing.h"

namespace Pellix {

// A new player's first cinema, past the tutorial.
class CinemaTest : public testing::Test {
protected:
    CinemaTest() : CinemaTest(PastTheTutorial()) {}
    explicit CinemaTest(Playtest::Options options) : game(std::move(options)) { game.Run("ready"); }
    static Playtest::Options PastTheTutorial() {
        Playtest::Options options;
        options.skipTutorial = true;
        return options;
    }

    static PellixDistrictsManager& Cinema() { return *PellixDistrictsManager::Current; }
    static PellixCustomersManager& Customers() { return *PellixCustomersManager::Instance(); }
    static PellixDistrictController& District(DistrictType type) {
        return *Cinema().DistrictControllers.at(CinemaRow().GetDataByType(type)->Id);
    }
    static PellixFacilityController& Facility(FacilityType type) {
        return *Cinema().FacilityControllers.at(CinemaRow().GetDataByType(type)->Id);
    }
    // Aims one level above the main body's present one, so a district at level 0 is built to level
    // 1.
    static void StartBuilding(DistrictType type) {
        District(type).Building(District(type).MainBodyController->Level + 1);
    }

    // From here on, only the test brings customers.
    static void EmptyTheCinema() {
        // Spawning stops as well as the crowd leaving, or the entrances could bring newcomers in
        // later frames.
        PellixEntranceController::CanSpawn = false;
        Customers().ReclaimAll();
    }
    static Ref<PellixCustomerController> Place(FacilityType type, int pointIndex = 0) {
        const Ref<PellixInteractionPoint> point = Facility(type).Points.at(pointIndex);
        return Customers().Spawn(
            {.position = point->Position(), .facilityId = Facility(type).FacilityId, .point = point});
    }
    void RunToMinute(int minute) {
        // A failed ASSERT returns from this helper only; the calling test carries on with the
        // failure recorded.
        ASSERT_TRUE(game.RunUntil([=] { return SaveRecord().GameMinute == minute; }, 31));
    }

    Playtest::Session game;
};

}  // namespace Pellix
