/*
 * Works out what one screening room earns and how well its schedule fits the demand. Last-hour
 * income uses the movie and customer count noted on the room, while the daily estimate and the
 * crowd state use the time table that the movies manager keeps for its ScreeningRoomIndex. Without
 * a controller the room counts as locked and its ticket price is 0.
 */
#include "simulation/screening_rooms/screening_room_info.h"

#include "engine/core/random.h"
#include "simulation/buffs/buff_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"

namespace Pellix {

bool PellixScreeningRoomInfo::IsUnlocked() const {
    if (!ScreeningRoomController) return false;
    const int level = ScreeningRoomController->Level;
    // At level 1 the room opens only when its district has finished building; from level 2 on it
    // stays open during building.
    return level > 1 || (level == 1 && !ScreeningRoomController->District->IsBuilding());
}

int PellixScreeningRoomInfo::TicketPrice() const {
    if (!ScreeningRoomController) return 0;
    return TruncToInt(
        ScreeningRoomController->District->TbDistrictData->GetDataValueCurLevel(FacilityDataType::TicketPrice));
}

int PellixScreeningRoomInfo::LastHourIncome() const {
    // Returns before the movie lookups, which need a real id.
    if (LastMovieId <= 0) return 0;
    // Bonus 1.5, price 10, 30 customers and a profit ratio of 2 make 900.
    return TruncToInt(PellixMoviesManager::Instance()->GetMovieTotalBuff(LastMovieId) *
                      static_cast<float>(TicketPrice()) * static_cast<float>(LastCustomerCount) *
                      PellixBuffManager::Instance()->GetProfitRatioTotal());
}

int PellixScreeningRoomInfo::EstimateDailyIncome() const {
    if (ScheduledMovieCount() == 0) return 0;
    const float traffic = PellixDistrictsManager::Current->GetCustomerTrafficPerHour();
    const auto rooms = static_cast<float>(PellixScreeningRoomsManager::Current->GetUnlockedScreeningRoomCount());
    // Traffic is shared evenly among the unlocked rooms and capped by the seats: 90 customers over
    // 3 rooms make 30 each, but with 20 seats only 20 count.
    const float audience =
        traffic > 0 ? std::min(traffic / rooms, static_cast<float>(Rules().ScreeningRoomMaxSeatCount)) : 0;
    const auto price = static_cast<float>(TicketPrice());

    const PellixMoviesManager& movies = *PellixMoviesManager::Instance();
    float sum = 0;
    for (const int movieId : movies.GetTimeTable(ScreeningRoomIndex))
        if (movieId > 0) sum += audience * (movies.GetMovieTotalBuff(movieId) * price);
    // The profit ratio is applied and the sum rounded once, so no fraction is lost for each show.
    return RoundToInt(sum * PellixBuffManager::Instance()->GetProfitRatioTotal());
}

int PellixScreeningRoomInfo::ScheduledMovieCount() const {
    const auto& hours = PellixMoviesManager::Instance()->GetTimeTable(ScreeningRoomIndex);
    return static_cast<int>(std::ranges::count_if(hours, [](int movieId) { return movieId > 0; }));
}

PellixScreeningRoomCrowdState PellixScreeningRoomInfo::CrowdState() const {
    const GameConfig& rules = Rules();
    const float demand =
        PellixDistrictsManager::Current->GetCustomerTrafficPerHour() * rules.ScreeningRoomCrowdStateParam;
    // With a demand of 100, 20 seats and 3 shows, 40 customers are left over. For a perfect range
    // of 10 to 50 that is Perfect; 1 show leaves 80 and is Crowd, 5 leave 0 and are Idle. Both
    // ends of the range count as Perfect.
    const float surplus = demand - static_cast<float>(rules.ScreeningRoomMaxSeatCount * ScheduledMovieCount());
    if (surplus < rules.ScreeningRoomPerfectRange.x) return PellixScreeningRoomCrowdState::Idle;
    return surplus > rules.ScreeningRoomPerfectRange.y ? PellixScreeningRoomCrowdState::Crowd
                                                       : PellixScreeningRoomCrowdState::Perfect;
}

void PellixScreeningRoomInfo::UpdateMovieRate() {
    // Cleared first, so a room without a last movie does not keep an older rating.
    MovieRate = 0;
    if (LastMovieId <= 0) return;
    const int quality = TableManager::TbMovies().GetById(LastMovieId).QualityId;
    const Vec2 range = TableManager::TbMovieQualities().GetById(quality).MovieGoodRateRatio;
    // Drawn at random from the range of the movie's quality, so each call may change the rating.
    MovieRate = TruncToInt(Random::Range(range.x, range.y));
}

}  // namespace Pellix
