/*
 * Checks that the customers, facilities and balances of the running game agree with each other,
 * and throws a Failure at the first rule that is broken. The command waits for a cinema and for
 * input, then goes through the facilities, the customers and the player's balances. No frame
 * passes between these checks, so they compare figures of one moment.
 */
#include "engine/text/format.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"

namespace Playtest {
namespace {

using namespace Pellix;

// No walk across a cinema takes this long, and nobody who can give up waits for so long.
constexpr float kLongestWalk = 150, kLongestWait = 600;

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw Failure(otherwise);
}

// Counts customers from the places up and compares the sums with the facility's own totals, so a
// customer lost on either side shows as a difference.
void CheckPlaces(const PellixFacilityController& facility) {
    int held = 0, idle = 0;
    for (const auto& point : facility.Points) {
        const std::string place = Format("place {0} of {1}", point->Index, facility.Name());
        Require(point->PointType != PellixInteractionPointType::Fixed || point->CustomerCount() <= 1,
                place + " is shared");
        for (const auto& customer : point->Customers()) {
            // The link has to hold both ways: the place lists the customer and the customer names
            // the place. The null test stands first because the others read through the pointer.
            Require(customer && customer->IsActiveSelf() && customer->HeldPoint() == point &&
                        customer->TargetFacilityId() == facility.FacilityId,
                    place + " is held by someone who has gone");
            ++held;
            idle += customer->State() == PellixCustomerState::Idle;
        }
    }
    Require(held == facility.TotalCustomerCount() && idle == facility.TotalIdleCustomerCount(),
            facility.Name() + " miscounts its customers");
}

void CheckNotStranded(const PellixCustomerController& customer) {
    const Vec3 at = customer.Position();
    const std::string who = Format("a customer in state {0} at {1:F1} {2:F1}, bound for facility {3},",
                                   customer.State(), at.x, at.z, customer.TargetFacilityId());
    // Both limits are strict: a walk of exactly 150 fails.
    Require(customer.WalkDuration() < kLongestWalk, who + " never arrives");
    Require(customer.IdleDuration() < kLongestWait, who + " waits for ever");
    if (customer.State() != PellixCustomerState::DeQueue) return;
    // HeldPoint is tested before its facility is read, so a customer without a place fails here
    // too.
    Require(customer.HeldPoint() && customer.HeldPoint()->Facility->IsServing(), who + " is not being served");
}

void CheckCurrencies() {
    const RecordData& record = SaveRecord();
    const std::pair<const char*, int> balances[] = {
        {"cash", CinemaRecord().cash},
        {"diamonds", record.diamond},
        {"gold coins", record.goldCoin},
        {"normal keys", record.GetKeyCount(KeyType::Normal)},
        {"rare keys", record.GetKeyCount(KeyType::Rare)},
        {"super-rare keys", record.GetKeyCount(KeyType::SuperRare)},
    };
    for (const auto& [name, amount] : balances) Require(amount >= 0, Format("the player has {0} {1}", amount, name));
}

const Command invariants("invariants", [](Session& session, Arguments&) {
    // Has to come first: the loops below read Current and its facilities without a test.
    Require(session.RunUntil([] { return PellixGameLevelManager::isLevelLoaded; }, 10), "no cinema is loaded");
    Require(session.RunUntil(&PellixUIManager::IsInputOn, 10), "input has been off for 10 s");
    for (const auto& [id, facility] : PellixDistrictsManager::Current->FacilityControllers) CheckPlaces(*facility);
    for (const auto& customer : PellixCustomersManager::Instance()->Customers()) CheckNotStranded(*customer);
    CheckCurrencies();
});

}  // namespace
}  // namespace Playtest
