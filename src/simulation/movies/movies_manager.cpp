/*
 * Keeps the player's movies and decides when and where they are shown. The save record holds each
 * movie's unlock state, level and slot, while the time table and the id lists are working copies
 * that Reset rebuilds from it. A scheduled movie is therefore noted twice, in its slot and in the
 * time table, and ScheduleMovie and UnScheduleMovie keep the two in step. The ways of gaining a
 * movie all end in GainMovie, which updates the lists and sorts them. Ticket prices multiply the
 * room's price by the bonuses for quality, level and time of day.
 */
#include "simulation/movies/movies_manager.h"

#include <tuple>

#include "data/config/table_extensions.h"
#include "engine/core/random.h"
#include "progression/activity/activity_manager.h"
#include "simulation/buffs/buff_manager.h"
#include "simulation/collection/collect_manager.h"
#include "simulation/game/current.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "store/analytics/analytics_util.h"

namespace Pellix {
namespace {

constexpr int kSeatsPerShow = 20;
// Splits the 24 hours into four quarters, one for each time of day.
constexpr int kHoursPerMastery = 6;
constexpr int kSuperRareBoxWithSureS = 2;
constexpr MovieQualityType kShopwindowQualities[] = {MovieQualityType::B, MovieQualityType::A, MovieQualityType::S};

const MovieData& Row(int movieId) { return TableManager::TbMovies().GetById(movieId); }
const MovieQualityData& QualityRow(int movieId) {
    return TableManager::TbMovieQualities().GetById(Row(movieId).QualityId);
}
int LevelOf(int movieId) { return PellixMoviesManager::GetMovieRecordData(movieId)->Level; }
// Gives a reference, so that writing to the slot changes the movie's own data. Like LevelOf, it
// creates a missing record on the way.
GameLevelData& Slot(int movieId) { return PellixMoviesManager::GetMovieRecordData(movieId)->GetCurrentGameLevelData(); }
// Rooms count from 1, so both 0 and the -1 of a cleared slot mean unscheduled.
bool IsScheduled(int movieId) { return Slot(movieId).ScreeningRoomIndex > 0; }

const MovieData* RandomMovieOf(MovieQualityType quality) {
    return TableExtensions::GetRandomMovieByQuality(TableManager::TbMovies(), ToInt(quality));
}

// Morning to Night are the four quarters of the day, in order.
bool IsBestHour(int movieId, int hour) {
    // Hour 13 gives 13 / 6 = 2, the third quarter. The check for negative hours matters because -1
    // / 6 is 0 in C++, which would make an unscheduled movie, whose clock is -1, count as a
    // morning one.
    return hour >= 0 && hour / kHoursPerMastery + ToInt(MovieMasteryType::Morning) == ToInt(Row(movieId).MasteryEnum);
}

// Tests only ids that are in the record already, so the lookups inside a test find their entry and
// insert nothing while the loop runs.
template <class Test>
bool AnyMovieRecord(Test test) {
    return std::ranges::any_of(SaveRecord().MovieRecordData, [&](auto& entry) { return test(entry.first); });
}

// Takes the list by value, so the caller's own list keeps its contents; the order of what remains
// is unchanged.
template <class Test>
std::vector<int> Filtered(std::vector<int> movieIds, Test keep) {
    std::erase_if(movieIds, std::not_fn(keep));
    return movieIds;
}

// Works each key out once: they go through the tables and the record.
template <class KeyOf>
void SortBy(std::vector<int>& movieIds, KeyOf keyOf) {
    std::vector<std::pair<decltype(keyOf(0)), int>> keyed;
    for (const int id : movieIds) keyed.emplace_back(keyOf(id), id);
    // Pairs compare by key and then by id, so movies with equal keys come out in the same order
    // each time.
    std::ranges::sort(keyed);
    std::ranges::transform(keyed, movieIds.begin(), [](const auto& each) { return each.second; });
}

void CountActivityGain(MovieQualityType quality) {
    // Has to come first, because the choice below would count any quality other than S as an A
    // movie.
    if (quality != MovieQualityType::A && quality != MovieQualityType::S) return;
    PellixActivityManager::Instance()->UpdateTaskProgress(
        quality == MovieQualityType::S ? ActivityTaskType::GainSMovie : ActivityTaskType::GainAMovie, 1);
}

}  // namespace

void PellixMoviesManager::Reset() {
    // The time table must have its rows before InitMovies runs, since scheduling a new player's
    // first movies reads and writes them.
    InitTimeTable();
    InitMovies();
}

void PellixMoviesManager::InitTimeTable() {
    // One row more than there are rooms, as rooms count from 1. The fresh rows hold 0, an empty
    // hour.
    timeTableData.assign(Rules().MaxScreeningRoomCount + 1, {});
    for (const auto& [movieId, record] : SaveRecord().MovieRecordData) {
        if (!IsScheduled(movieId)) continue;
        GameLevelData& slot = Slot(movieId);
        // With 6 rooms the table has 7 rows, so room 7 is refused here; SetTimeTable would throw
        // on it. A refused movie stays owned and is merely unscheduled.
        if (slot.ScreeningRoomIndex < Count(timeTableData) && slot.Clock >= 0 && slot.Clock < Count(TimeTableRow{}))
            SetTimeTable(slot.ScreeningRoomIndex, slot.Clock, movieId);
        else
            slot.ScreeningRoomIndex = slot.Clock = -1;  // a damaged save
    }
}

void PellixMoviesManager::InitMovies() {
    UnlockedMovieIds.clear();
    LockedMovieIds.clear();
    // Asking for the record creates it, so after this loop each movie in the table has one.
    for (const MovieData& movie : TableManager::TbMovies().DataList())
        (GetMovieRecordData(movie.Id)->IsUnlocked ? UnlockedMovieIds : LockedMovieIds).push_back(movie.Id);

    if (UnlockedMovieIds.empty()) {
        for (const auto& first : Rules().InitUnlockMovieData) {
            // An entry without a movie or a room is skipped; room 0 in particular would fill the
            // row that has to stay empty.
            if (first.MovieId <= 0 || first.ScreeningRoomIndex <= 0) continue;
            GainMovie(first.MovieId);
            ScheduleMovie(first.ScreeningRoomIndex, first.Clock, first.MovieId);
        }
    }
    // Still needed for a returning player, for whom no GainMovie call has sorted the lists.
    SortingMovies();
}

MovieRecordData* PellixMoviesManager::GetMovieRecordData(int movieId) {
    auto& records = SaveRecord().MovieRecordData;
    if (!records.contains(movieId)) records.Insert(movieId, {.MovieId = movieId});
    return records.Find(movieId);
}

// The first gain unlocks the movie and moves its id from the locked to the unlocked list; a later
// one adds one debris instead. Either way the lists are sorted again and the gain is reported.
MovieRecordData* PellixMoviesManager::GainMovie(int movieId) {
    const auto quality = static_cast<MovieQualityType>(Row(movieId).QualityId);
    MovieRecordData* record = GetMovieRecordData(movieId);
    // Must be read before IsUnlocked is set below, or a first gain would not be marked as new.
    record->IsNew = !record->IsUnlocked;
    if (record->IsUnlocked) {
        ++record->DebrisCount;
    } else {
        record->IsUnlocked = true;
        UnlockedMovieIds.push_back(movieId);
        std::erase(LockedMovieIds, movieId);
        // The collection is refreshed after both lists have changed, so it does not see the movie
        // as locked and unlocked at once.
        PellixCollectManager::Instance()->UpdateUnlockCounts();
        PellixCollectManager::Instance()->SortMoviesListForCollect();
    }
    SortingMovies();
    AnalyticsUtil::EasMovieGet(movieId);
    CountActivityGain(quality);
    return record;
}

MovieRecordData* PellixMoviesManager::GainMovieInBox(GachaBoxType boxType) {
    RecordData& record = SaveRecord();
    // The conditions run from left to right: only super rare boxes are counted, and the flag is
    // set only when the count reaches 2. The second such box thus grants an S movie once, ahead of
    // the novice movie. The first is counted even if it gives the novice movie.
    if (boxType == GachaBoxType::SuperRare && ++record.GetSuperRareBoxCount == kSuperRareBoxWithSureS &&
        !std::exchange(record.isGetNoviceSMovie, true))
        return GainMovie(RandomMovieOf(MovieQualityType::S)->Id);
    // Until the novice movie is owned, a box of any type gives it.
    if (!IsNoviceMovieGet()) return GainMovie(Rules().NoviceMovieData.MovieId);
    const MovieData* movie = TableExtensions::GetRandomMovieGahca(TableManager::TbMovies(), boxType);
    return movie ? GainMovie(movie->Id) : nullptr;
}

MovieRecordData* PellixMoviesManager::RandomGainMovie() {
    const auto& movies = TableManager::TbMovies().DataList();
    return GainMovie(movies.at(Random::Range(0, Count(movies))).Id);
}

void PellixMoviesManager::GainAllMovie() {
    // Movies that are owned already gain one debris each.
    for (const MovieData& movie : TableManager::TbMovies().DataList()) GainMovie(movie.Id);
}

bool PellixMoviesManager::IsNoviceMovieGet() const {
    return GetMovieRecordData(Rules().NoviceMovieData.MovieId)->IsUnlocked;
}

std::vector<ShopwindowMovieData> PellixMoviesManager::GetShopwindowRandomMovies(bool isDiscount, int count) const {
    // -1 matches no place, so without a discount no offer is marked. The places are drawn
    // independently, and a movie can appear twice.
    const int discounted = isDiscount ? Random::Range(0, count) : -1;
    std::vector<ShopwindowMovieData> offers;
    for (int place = 0; place < count; ++place) {
        const MovieQualityType quality = kShopwindowQualities[Random::Range(0, Count(kShopwindowQualities))];
        offers.push_back({RandomMovieOf(quality)->Id, place == discounted, false, quality});
    }
    return offers;
}

// Allows two movies to be swapped with two calls. Say A is in room 1 at 9 and B in room 2 at 14.
// Moving A to room 2 at 14 unschedules B and leaves A's old hour in the table. Moving B to room 1
// at 9 then finds A there, but A's slot already names room 2, so A is left alone and the hour is
// overwritten. A movieId of 0 or less empties the hour.
void PellixMoviesManager::ScheduleMovie(int roomIndex, int clock, int movieId) {
    const int old = GetScheduledMovie(roomIndex, clock);
    if (old == movieId) return;
    // The old movie may have been given its new place already, earlier in the same edit.
    if (old > 0 && Slot(old).ScreeningRoomIndex == roomIndex && Slot(old).Clock == clock) UnScheduleMovie(old);
    if (movieId > 0) {
        Slot(movieId).ScreeningRoomIndex = roomIndex;
        Slot(movieId).Clock = clock;
    }
    SetTimeTable(roomIndex, clock, movieId > 0 ? movieId : -1);
}

void PellixMoviesManager::UnScheduleMovie(int movieId) {
    if (!IsScheduled(movieId)) return;
    GameLevelData& slot = Slot(movieId);
    // The table is cleared first, while the slot still tells which room and hour to clear.
    SetTimeTable(slot.ScreeningRoomIndex, slot.Clock, -1);
    slot.ScreeningRoomIndex = slot.Clock = -1;
}

int PellixMoviesManager::GetScheduledMovieCount() const {
    return static_cast<int>(std::ranges::count_if(SaveRecord().MovieRecordData,
                                                  [](const auto& entry) { return IsScheduled(entry.first); }));
}

std::vector<int> PellixMoviesManager::GetMovieIdAtClock(int clock) const {
    std::vector<int> movieIds;
    for (int room = 0; room < Count(timeTableData); ++room)
        if (const int movieId = GetMovieIdAtClock(clock, room); movieId > 0) movieIds.push_back(movieId);
    return movieIds;
}

int PellixMoviesManager::GetMovieIdAtClock(int clock, int roomIndex) const {
    const int movieId = GetScheduledMovie(roomIndex, clock);
    // An empty hour and a movie already played today both give -1.
    return movieId > 0 && !Slot(movieId).IsTodayPlayed ? movieId : -1;
}

bool PellixMoviesManager::HasNotPlayedMovieToday() const {
    // The hour must be later than the current one: at 14, a movie set for 14 no longer counts, but
    // one for 15 does.
    return AnyMovieRecord(
        [](int id) { return IsScheduled(id) && Slot(id).Clock > SaveRecord().GameHour && !Slot(id).IsTodayPlayed; });
}

// False when no movie is unlocked, as all_of holds for an empty list.
bool PellixMoviesManager::HasUnscheduledMovie() const { return !std::ranges::all_of(UnlockedMovieIds, IsScheduled); }

void PellixMoviesManager::ResetAllMovieStateToNoPlayed() {
    for (const auto& [movieId, record] : SaveRecord().MovieRecordData) Slot(movieId).IsTodayPlayed = false;
}

bool PellixMoviesManager::IsMaxLevelMovie(int movieId) const { return LevelOf(movieId) >= Rules().MovieMaxLevel(); }

bool PellixMoviesManager::IsMovieCanUpgrade(int movieId) const {
    MovieRecordData& record = *GetMovieRecordData(movieId);
    return record.IsUnlocked && !IsMaxLevelMovie(movieId) && record.CanUpgrade();
}

int PellixMoviesManager::GetUpgradeRequiredDebrisCount(int movieId) const {
    // The list is indexed by the level to be reached: level 2 reads entry 3. At the top level
    // there is no such entry, and kIntMax stands for a count out of reach.
    return IsMaxLevelMovie(movieId) ? kIntMax : Rules().MovieLevelUpRequiredDebrisCount.at(LevelOf(movieId) + 1);
}

void PellixMoviesManager::UpgradeMovie(int movieId) {
    // Checked again here, so a call for a movie that cannot be upgraded changes nothing.
    if (!IsMovieCanUpgrade(movieId)) return;
    GetMovieRecordData(movieId)->UpgradeMovie();
    // Both the level and whether a further upgrade is possible are sort keys.
    SortingMovies();
}

bool PellixMoviesManager::HasCanUpgradeMovies() const {
    return AnyMovieRecord([this](int id) { return IsMovieCanUpgrade(id); });
}

float PellixMoviesManager::GetQualityBuff(int movieId) const {
    const MovieQualityData& quality = QualityRow(movieId);
    // With InitBuff 1.5, LevelBuff 0.1 and level 3 this gives 1.8; starBuff, which starts from 1
    // instead, gives 1.3.
    return quality.InitBuff + quality.LevelBuff * static_cast<float>(LevelOf(movieId));
}

float PellixMoviesManager::starBuff(int movieId) const {
    return 1 + QualityRow(movieId).LevelBuff * static_cast<float>(LevelOf(movieId));
}

bool PellixMoviesManager::IsOnEliteRoom(int movieId) const { return IsBestHour(movieId, Slot(movieId).Clock); }

float PellixMoviesManager::GetEliteRoomBuff(int movieId) const {
    // Used as a factor, so no bonus is 1. CheckEliteBuffByNewScreeningRoom gives 0 for that case
    // and must not be multiplied in the same way.
    return IsOnEliteRoom(movieId) ? Rules().EliteBuff : 1;
}

float PellixMoviesManager::CheckEliteBuffByNewEliteRoom(int movieId, int roomIndex) const {
    return Slot(movieId).ScreeningRoomIndex == roomIndex ? Rules().EliteBuff : 1;
}

float PellixMoviesManager::CheckEliteBuffByNewScreeningRoom(int movieId, int hour) const {
    return IsBestHour(movieId, hour) ? Rules().EliteBuff : 0;
}

int PellixMoviesManager::GetMovieTicketPrice(int movieId) const {
    // Truncated once, after the whole product: bonus 1.25, profit ratio 1 and price 15 make 18.75,
    // so 18. An unscheduled movie comes to 0 through its base price.
    return TruncToInt(GetMovieTotalBuff(movieId) * PellixBuffManager::Instance()->GetProfitRatioTotal() *
                      static_cast<float>(GetBaseMovieTicketPrice(movieId)));
}

int PellixMoviesManager::GetBaseMovieTicketPrice(int movieId) const {
    if (!IsScheduled(movieId)) return 0;
    return PellixScreeningRoomsManager::Current->ScreeningRoomInfos.at(Slot(movieId).ScreeningRoomIndex).TicketPrice();
}

int PellixMoviesManager::GetMovieIncomePerDay(int movieId) const {
    // Widened before multiplying: a price of 200,000,000 for 20 seats makes 4,000,000,000, more
    // than an int holds, and is then capped.
    return SaturateToInt(int64_t{GetMovieTicketPrice(movieId)} * kSeatsPerShow);
}

void PellixMoviesManager::SortingMovies() {
    // The order is ascending and false sorts before true, so the movies to show first are at the
    // back: those that can be upgraded, then the unscheduled, then higher quality ids and levels.
    SortBy(UnlockedMovieIds, [this](int id) {
        return std::tuple(IsMovieCanUpgrade(id), !IsScheduled(id), Row(id).QualityId, LevelOf(id));
    });
    SortBy(LockedMovieIds, [](int id) { return std::tuple(Row(id).QualityId, IsScheduled(id), LevelOf(id)); });
}

void PellixMoviesManager::SelectMoviedByQuailty(int qualityId) {
    // The whole list is copied backwards, which puts upgradable movies first. The result is a copy
    // and does not follow later changes to UnlockedMovieIds.
    if (qualityId == -1)
        SelectUnlockedMoviesIds.assign(UnlockedMovieIds.rbegin(), UnlockedMovieIds.rend());
    else
        SelectUnlockedMoviesIds = Filtered(UnlockedMovieIds, [=](int id) { return Row(id).QualityId == qualityId; });
    SelectLockedMovieIds.clear();
}

std::vector<int> PellixMoviesManager::GetTargetQuailtyMovies(int qualityId) const {
    std::vector<int> movieIds = Filtered(UnlockedMovieIds, [=](int id) { return Row(id).QualityId == qualityId; });
    // Replaces the order of the unlocked list with level alone, lowest first, and ids decide
    // between equal levels.
    SortBy(movieIds, LevelOf);
    return movieIds;
}

std::vector<int> PellixMoviesManager::GetEliteMovieIds(const std::vector<int>& movieIds,
                                                       MovieMasteryType mastery) const {
    return Filtered(movieIds, [=](int id) { return Row(id).MasteryEnum == mastery; });
}

}  // namespace Pellix
