#pragma once

#include <array>
#include <vector>

#include "data/save/record_types.h"
#include "framework/core/singleton.h"

namespace Pellix {

// The player's movies: gaining and upgrading them, their bonuses, and the current cinema's time table.
// It never saves; its callers do.
class PellixMoviesManager : public Singleton<PellixMoviesManager> {
public:
    // A movie id for each game hour; 0 or less is an empty hour.
    using TimeTableRow = std::array<int, 24>;

    // Rebuilds the lists and the time table from the record, and gives a new player the first movies.
    void Reset();
    // Creates the record if there is none yet.
    static MovieRecordData* GetMovieRecordData(int movieId);

    MovieRecordData* GainMovie(int movieId);
    // None for a box that holds no movie.
    MovieRecordData* GainMovieInBox(GachaBoxType boxType);
    MovieRecordData* RandomGainMovie();
    void GainAllMovie();
    bool IsNoviceMovieGet() const;
    std::vector<ShopwindowMovieData> GetShopwindowRandomMovies(bool isDiscount, int count) const;

    // Does not clear the place that the movie had before.
    void ScheduleMovie(int roomIndex, int clock, int movieId);
    void UnScheduleMovie(int movieId);
    void SetTimeTable(int roomIndex, int clock, int movieId) { timeTableData.at(roomIndex).at(clock) = movieId; }
    int GetScheduledMovie(int roomIndex, int clock) const { return GetTimeTable(roomIndex).at(clock); }
    const TimeTableRow& GetTimeTable(int roomIndex) const { return timeTableData.at(roomIndex); }
    int GetScheduledMovieCount() const;
    // Both leave out movies that have been played today.
    std::vector<int> GetMovieIdAtClock(int clock) const;
    int GetMovieIdAtClock(int clock, int roomIndex) const;
    bool HasNotPlayedMovieToday() const;
    bool HasUnscheduledMovie() const;
    void ResetAllMovieStateToNoPlayed();

    bool IsMaxLevelMovie(int movieId) const;
    bool IsMovieCanUpgrade(int movieId) const;
    int GetUpgradeRequiredDebrisCount(int movieId) const;
    void UpgradeMovie(int movieId);
    bool HasCanUpgradeMovies() const;

    float GetQualityBuff(int movieId) const;
    float starBuff(int movieId) const;
    // Whether it is scheduled in its best time of day.
    bool IsOnEliteRoom(int movieId) const;
    float GetEliteRoomBuff(int movieId) const;
    float CheckEliteBuffByNewEliteRoom(int movieId, int roomIndex) const;
    // The bonus that the movie would get at that hour; 0 for none.
    float CheckEliteBuffByNewScreeningRoom(int movieId, int hour) const;
    float GetMovieTotalBuff(int movieId) const { return GetQualityBuff(movieId) * GetEliteRoomBuff(movieId); }
    int GetMovieTicketPrice(int movieId) const;
    int GetBaseMovieTicketPrice(int movieId) const;
    int GetMovieIncomePerDay(int movieId) const;

    void SortingMovies();
    // Fills the select lists; -1 takes every quality.
    void SelectMoviedByQuailty(int qualityId);
    std::vector<int> GetTargetQuailtyMovies(int qualityId) const;
    std::vector<int> GetEliteMovieIds(const std::vector<int>& movieIds, MovieMasteryType mastery) const;

    std::vector<int> UnlockedMovieIds, LockedMovieIds, SelectUnlockedMoviesIds, SelectLockedMovieIds;
    // Copies of what the last pack of each kind granted, for the box-opening page.
    std::vector<MovieRecordData> DiyMoviePackDataList, MoviesPackDataList;

private:
    void InitTimeTable();
    void InitMovies();

    // By room index; row 0 stays empty.
    std::vector<TimeTableRow> timeTableData;
};

}  // namespace Pellix
