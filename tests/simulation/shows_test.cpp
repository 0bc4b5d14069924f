/*
 * Follows screenings from the schedule to the seats and the takings, and checks how movies are
 * scheduled and gained. The timed tests steer by the minute of the game's hour: an audience is
 * seated, leaves before the hour is out, and is paid for as the next hour begins. The others
 * change the schedule or open boxes directly and look at the result at once, without running any
 * frames.
 */
#include "cinema_test.h"
#include "simulation/collection/collect_manager.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"

namespace Pellix {
namespace {

class ShowsTest : public CinemaTest {
protected:
    static PellixMoviesManager& Movies() { return *PellixMoviesManager::Instance(); }
    static const PellixScreeningRoomInfo& Room(int index) {
        return PellixScreeningRoomsManager::Current->ScreeningRoomInfos.at(index);
    }
};

TEST_F(ShowsTest, TheHourPaysTipsAndTheTicketsOfTheShowThatEnded) {
    ASSERT_TRUE(game.RunUntil([] { return Room(1).LastCustomerCount > 0; }, 150));
    RunToMinute(20);
    EXPECT_EQ(Facility(FacilityType::ScreeningRoomSeats).TotalCustomerCount(), Room(1).LastCustomerCount);
    // The movie and its takings are noted while the audience sits, to be compared with what
    // arrives when the hour turns.
    const int movie = Room(1).LastMovieId;
    const int tickets = TruncToInt(Movies().GetMovieTotalBuff(movie) *
                                   static_cast<float>(Room(1).TicketPrice() * Room(1).LastCustomerCount));
    RunToMinute(52);
    EXPECT_EQ(Facility(FacilityType::ScreeningRoomSeats).TotalCustomerCount(), 0);

    RunToMinute(59);
    // Customers go and the cash is cleared in the last minute, so that what is there at minute 0
    // can come only from the hour's own payment.
    EmptyTheCinema();
    CinemaRecord().cash = 0;
    RunToMinute(0);
    // Tips and tickets lose their fractions separately: 10.6 and 5.7 would make 15, not 16.
    EXPECT_EQ(CinemaRecord().cash, TruncToInt(Cinema().GetTotalTipsPerHour()) + tickets);
    EXPECT_TRUE(Movies().GetMovieRecordData(movie)->GetCurrentGameLevelData().IsTodayPlayed);
}

TEST_F(ShowsTest, AtTheTopEveryRoomGetsAnAudience) {
    game.Run("max-out\nfill-schedule");
    std::set<int> visited;
    // Rooms are gathered over time, so they need not have an audience together. The condition
    // changes the set each time it is tried.
    const auto everyRoomHasHadOne = [&] {
        for (int room = 1; room <= 8; ++room)
            if (Room(room).LastCustomerCount > 0) visited.insert(room);
        return visited.size() == 8;
    };
    EXPECT_TRUE(game.RunUntil(everyRoomHasHadOne, 240));
}

TEST_F(ShowsTest, AMovieScheduledWhileAShowRunsHasAnAudienceForTheNextHour) {
    game.Run("max-out\nfill-schedule");
    ASSERT_TRUE(game.RunUntil([] { return Room(1).LastCustomerCount > 0; }, 150));
    RunToMinute(50);
    // Wraps past midnight: from hour 22 it gives 0.
    const int hourAfterNext = (SaveRecord().GameHour + 2) % 24;
    const int movie = Movies().GetScheduledMovie(1, hourAfterNext);
    ASSERT_GT(movie, 0);
    Movies().UnScheduleMovie(movie);
    // This crosses into the next hour, so the slot emptied above is now the one coming up, and the
    // room must have no next movie.
    RunToMinute(10);
    ASSERT_LE(Room(1).NextMovieId, 0);

    Movies().ScheduleMovie(1, hourAfterNext, movie);
    // The movie was put back after the hour had begun, yet it must be taken up and given an
    // audience before the hour ends.
    RunToMinute(45);
    EXPECT_EQ(Room(1).NextMovieId, movie);
    EXPECT_GT(Room(1).NextCustomerCount, 0);
}

TEST_F(ShowsTest, TheSeatBudgetFollowsTheHall) {
    struct Case {
        int waiting, shows, budget;
    };
    // With no shows the budget is 0 however many wait, and an empty hall still gives a single show
    // 3.
    for (const Case& each : {Case{0, 1, 3}, {10, 2, 0}, {20, 1, 6}, {100, 2, 40}, {100, 0, 0}})
        EXPECT_EQ(PellixScreeningRoomsManager::SeatBudget(each.waiting, each.shows), each.budget) << each.waiting;
}

TEST_F(ShowsTest, AMovieThatMovesWithinOneEditKeepsItsNewPlace) {
    const int movie = Movies().GetScheduledMovie(1, 10);
    ASSERT_GT(movie, 0);
    Movies().ScheduleMovie(1, 2, movie);
    // The old slot is cleared after the movie has taken its new one. Clearing it must not
    // unschedule the movie as a whole, and the reset must keep the move.
    Movies().ScheduleMovie(1, 10, 0);
    Movies().Reset();
    EXPECT_EQ(Movies().GetScheduledMovie(1, 2), movie);
    EXPECT_LE(Movies().GetScheduledMovie(1, 10), 0);
}

TEST_F(ShowsTest, EachTimeOfDayHasItsSixHours) {
    for (const MovieData& movie : TableManager::TbMovies().DataList()) {
        std::vector<int> hours;
        // Starts at -1, which is no hour of the day and must bring no bonus to the movies checked
        // below.
        for (int hour = -1; hour < 24; ++hour)
            if (Movies().CheckEliteBuffByNewScreeningRoom(movie.Id, hour) > 0) hours.push_back(hour);
        if (movie.MasteryEnum == MovieMasteryType::None) EXPECT_THAT(hours, testing::IsEmpty());
        if (movie.MasteryEnum == MovieMasteryType::Dusk)
            EXPECT_THAT(hours, testing::ElementsAre(12, 13, 14, 15, 16, 17));
    }
}

TEST_F(ShowsTest, BoxesGiveTheTutorialMovieFirstAndASureSInTheSecondBestBox) {
    EXPECT_EQ(Movies().GainMovieInBox(GachaBoxType::SuperRare)->MovieId, Rules().NoviceMovieData.MovieId);
    // Kept as a reference to the record, so the later changes to the same movie can be read
    // through it.
    const MovieRecordData& second = *Movies().GainMovieInBox(GachaBoxType::SuperRare);
    EXPECT_EQ(TableManager::TbMovies().GetById(second.MovieId).QualityId, ToInt(MovieQualityType::S));
    EXPECT_TRUE(second.IsNew);

    // Duplicates become pieces, and a movie that can be upgraded leads the full list.
    while (!Movies().IsMovieCanUpgrade(second.MovieId)) Movies().GainMovie(second.MovieId);
    EXPECT_FALSE(second.IsNew);
    // However many copies were gained in the loop, the movie counts as unlocked once.
    EXPECT_EQ(PellixCollectManager::Instance()->GetUnlockCount(MovieQualityType::S), 1);
    Movies().SelectMoviedByQuailty(-1);
    EXPECT_EQ(Movies().SelectUnlockedMoviesIds.front(), second.MovieId);
}

}  // namespace
}  // namespace Pellix
