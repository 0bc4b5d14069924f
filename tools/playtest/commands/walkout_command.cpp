#include <fmt/format.h>

#include <map>
#include <set>

#include "data/config/table_manager.h"
#include "playtest/command.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"

// How many of the customers who came into the hall went home without a show: the measure of a schedule that leaves
// rooms dark while people wait.
namespace Playtest {
namespace {

using namespace Pellix;

struct Visit {
    bool wasInHall = false, tookSeat = false;
};

FacilityType TypeOf(int facilityId) {
    return facilityId > 0 ? TableManager::GetFacilityDataById(facilityId).Type : FacilityType{};
}

const Command walkouts("walkouts", [](Session& session, Arguments& arguments) {
    std::map<const PellixCustomerController*, Visit> visits;
    int came = 0, walkedOut = 0;
    const auto end = [&](const Visit& visit) {
        if (!visit.wasInHall) return;
        ++came;
        walkedOut += !visit.tookSeat;
    };
    session.RunUntil(
        [&] {
            std::set<const PellixCustomerController*> present;
            for (const Ref<PellixCustomerController>& customer : PellixCustomersManager::Instance()->Customers()) {
                if (customer->State() == PellixCustomerState::Sleep) continue;
                present.insert(customer.Get());
                Visit& visit = visits[customer.Get()];
                const FacilityType at = TypeOf(customer->TargetFacilityId());
                visit.wasInHall = visit.wasInHall || at == FacilityType::LobbyMainBody;
                visit.tookSeat = visit.tookSeat || at == FacilityType::ScreeningRoomSeats;
            }
            std::erase_if(visits, [&](const auto& entry) {
                if (present.contains(entry.first)) return false;
                end(entry.second);
                return true;
            });
            return false;
        },
        arguments.Number());
    session.Report(fmt::format(R"({{"came_into_the_hall":{},"left_without_a_show":{},"share":{:.3f}}})", came,
                               walkedOut, came > 0 ? static_cast<double>(walkedOut) / came : 0.0));
});

// Gains every movie and spreads them over the whole day instead: a day's 24 shows to an open room, room after room, so
// that every hour has as many shows as the movies allow.
const Command spreadSchedule("spread-schedule", [](Session& session, Arguments&) {
    PellixMoviesManager& movies = *PellixMoviesManager::Instance();
    movies.GainAllMovie();
    for (const int id : movies.UnlockedMovieIds) movies.UnScheduleMovie(id);
    std::vector<int> rooms;
    for (const PellixScreeningRoomInfo& room : PellixScreeningRoomsManager::Current->Rooms())
        if (room.IsUnlocked()) rooms.push_back(room.ScreeningRoomIndex);
    int slot = 0;
    for (const int id : movies.UnlockedMovieIds) {
        const int hour = slot % 24, room = rooms.at((slot / 24) % rooms.size());
        movies.ScheduleMovie(room, hour, id);
        ++slot;
    }
    movies.SortingMovies();
    session.Frame();
});

}  // namespace
}  // namespace Playtest
