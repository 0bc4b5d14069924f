/*
 * Runs the screening rooms through one shared cycle of line-up, seating and start, driven by the
 * game minute. UpdateState steps the phase; when a show starts, RefreshScreeningRoom moves each
 * room's next show into the running slot and sets a seat budget, which TryLineUpToSeeMovie then
 * spends one customer at a time. Init must come first, since the refresh skips slot 0 without
 * checking that it exists.
 */
#include "simulation/screening_rooms/screening_rooms_manager.h"

#include "data/settings/audio_config.h"
#include "engine/scene/registry.h"
#include "engine/text/format.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/build_config.h"
#include "progression/activity/activity_manager.h"
#include "progression/tasks/task_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/game/game_time_manager.h"
#include "simulation/movies/movies_manager.h"
#include "tutorial/novice_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixScreeningRoomsManager);

namespace {

using enum PellixScreeningRoomPhase;

constexpr std::string_view kLogTag = "ScreeningRoomsManager";
constexpr int kSeatsPerShow = 20;
constexpr int kBudgetForEmptyHall = 3;

struct PhaseChange {
    PellixScreeningRoomPhase from, to;
    int GameConfig::* minute;
};

// A closed ring: each row starts from the phase the row before it ends in, and the last leads back
// to the first. Sleep is in no row, so once left it does not return.
constexpr PhaseChange kHourOfShows[] = {
    {StartPlayMovie, StartLineUp, &GameConfig::MovieLineUpStartTime},
    {StartLineUp, EndLineUp, &GameConfig::MovieLineUpEndTime},
    {EndLineUp, StopPlayLastMovie, &GameConfig::LastMovieEndTime},
    {StopPlayLastMovie, CustomerGetIn, &GameConfig::CustomerGetInTime},
    {CustomerGetIn, StartPlayMovie, &GameConfig::MovieStartTime},
};

// A movie plays once a day; around midnight the marks are still yesterday's, and do not count.
int ShowAfterThisHour(int room) {
    // Both lookups take two ints but in opposite order, room first or hour first, so a swap would
    // still compile. In the day's last hour next wraps to 0.
    const int hour = SaveRecord().GameHour;
    const int next = (hour + 1) % PellixGameTimeManager::kHoursPerDay;
    const PellixMoviesManager& movies = *PellixMoviesManager::Instance();
    return hour == 0 || next == 0 ? movies.GetScheduledMovie(room, next) : movies.GetMovieIdAtClock(next, room);
}

}  // namespace

void PellixScreeningRoomsManager::Init() {
    // With the placeholder in place, Count gives 1 for the first room and 2 for the second, which
    // keeps index and slot equal.
    ScreeningRoomInfos.assign(1, {});
    for (const int id : CinemaRow().GetFacilityIdsByType(FacilityType::ScreeningRoomMainBody)) {
        const int index = Count(ScreeningRoomInfos);
        ScreeningRoomInfos.push_back({
            .ScreeningRoomIndex = index,
            .ScreeningRoomId = id,
            .ScreeningRoomController = PellixDistrictsManager::Current->FacilityControllers.at(id),
            .NextMovieId = PellixMoviesManager::Instance()->GetMovieIdAtClock(SaveRecord().GameHour, index),
        });
    }
    // Init put the current hour's movie in NextMovieId; this shift makes it the running show and
    // fetches the following one. The customer counts are still 0, so no guests are reported.
    RefreshScreeningRoom();
    onInitOver();
}

void PellixScreeningRoomsManager::UpdateState() {
    for (const PhaseChange& change : kHourOfShows) {
        // After a load, the cycle is joined at whichever of its minutes comes first.
        if ((phase != change.from && phase != Sleep) || SaveRecord().GameMinute != Rules().*change.minute) continue;
        if (change.to == StartPlayMovie) RefreshScreeningRoom();
        if (change.to == StartLineUp) CatchUpWithTheTimeTable();
        if (change.to == CustomerGetIn && NextShowCount() > 0)
            AudioManager::PlaySound(AudioConfig::Instance()->MovieStart);
        phase = change.to;
        // One change per call; without the return, a following row set to the same minute would
        // fire at once.
        return;
    }
}

// The old values must be read before the exchanges overwrite them. With 12 in the running show and
// 18 booked, guestsGone grows by 12, the running count becomes 18 and the next count 0.
void PellixScreeningRoomsManager::RefreshScreeningRoom() {
    int guestsGone = 0;
    for (PellixScreeningRoomInfo& room : std::span(ScreeningRoomInfos).subspan(1)) {
        if (room.LastMovieId > 0)
            PellixMoviesManager::GetMovieRecordData(room.LastMovieId)->GetCurrentGameLevelData().IsTodayPlayed = true;
        guestsGone += room.LastCustomerCount;
        room.LastMovieId = std::exchange(room.NextMovieId, ShowAfterThisHour(room.ScreeningRoomIndex));
        room.LastCustomerCount = std::exchange(room.NextCustomerCount, 0);
        // Counts the audience of the show now starting, while guestsGone counts that of the show
        // just ended.
        PellixTaskManager::Current->AddStatics(room.LastCustomerCount, TaskType::CustomerCount);
        room.UpdateMovieRate();
    }
    if (guestsGone > 0) PellixActivityManager::Instance()->UpdateTaskProgress(ActivityTaskType::GuestTreat, guestsGone);
    // Has to follow the loop, because the budget depends on how many rooms have a next movie.
    CalculateSeatCount();
}

// Movies put into the next hour after this show began still get their audience; nobody has lined up yet.
void PellixScreeningRoomsManager::CatchUpWithTheTimeTable() {
    bool isChanged = false;
    for (PellixScreeningRoomInfo& room : std::span(ScreeningRoomInfos).subspan(1)) {
        const int next = ShowAfterThisHour(room.ScreeningRoomIndex);
        // The exchange runs for every room, as |= does not short-circuit; with || the rooms after
        // the first change would keep their old movie.
        isChanged |= std::exchange(room.NextMovieId, next) != next;
    }
    if (isChanged) CalculateSeatCount();
}

void PellixScreeningRoomsManager::CalculateSeatCount() {
    const int waiting = PellixDistrictsManager::Current->GetHallPassengerCount();
    const bool isInTutorial = PellixNoviceManager::IsStartNoviceNotComplete();
    maxSeatCount = isInTutorial ? kSeatsPerShow : SeatBudget(waiting, NextShowCount());
    // Logs only the cases that SeatBudget does not: the tutorial, which bypasses it, and an empty
    // hall, where it returns before its own log.
    if (isInTutorial || waiting <= 0)
        MLog::Log(kLogTag, Format("候影厅人数：{0} 待观影人数：{1}", waiting, maxSeatCount));
}

// The result can be 0 or negative, for instance with no shows while people wait; IsLineUpOpen then
// stays false.
int PellixScreeningRoomsManager::SeatBudget(int waiting, int shows) {
    if (waiting <= 0) return kBudgetForEmptyHall;
    const Vec3 kn = Rules().KN;
    const auto people = static_cast<float>(waiting), seats = static_cast<float>(kSeatsPerShow * shows);
    // Multiplied out, crowd * people * 0.5 is half the people plus 0.1: for 20 waiting, crowd is
    // 1.01 and the product 10.1.
    const float crowd = kSeatsPerShow / people * 0.01f + 1;
    const float demand = kn.z * seats + (std::pow(crowd * people * 0.5f, kn.x) - 5 - seats / kn.y);
    const int wanted = std::min(TruncToInt(demand), kSeatsPerShow * shows);
    // Caps the budget at the people present only when three quarters of it exceeds them. With 40
    // wanted, 25 waiting gives 25 (30 > 25), but 35 waiting leaves 40.
    const int budget = static_cast<float>(wanted) * 0.75f > people ? waiting : wanted;
    MLog::Log(kLogTag, Format("候影厅人数：{0} 拥挤系数：{1} 影厅承载力：{2} 实际承载力：{3} 待观影人数：{4}", waiting,
                              crowd, seats, demand, budget));
    return budget;
}

int PellixScreeningRoomsManager::NextShowCount() const {
    return static_cast<int>(std::ranges::count_if(Rooms(), [](const auto& room) { return room.NextMovieId > 0; }));
}

std::optional<int> PellixScreeningRoomsManager::TryLineUpToSeeMovie() {
    if (!IsLineUpOpen()) return std::nullopt;
    const int rooms = ScreeningRoomCount();
    for (int tried = 0; tried < rooms; ++tried) {
        // Goes round the rooms and skips slot 0: with three rooms 1, 2, 3, 1. The index is static,
        // so the next customer starts at the room after the one tried last.
        curCheckIndex = curCheckIndex < rooms ? curCheckIndex + 1 : 1;
        PellixScreeningRoomInfo& room = ScreeningRoomInfos[curCheckIndex];
        if (room.NextMovieId <= 0) break;
        if (!room.ScreeningRoomController->HasFreePoint()) continue;
        // The budget is shared by all rooms, while the booking is counted per room and becomes
        // LastCustomerCount at the next refresh.
        --maxSeatCount;
        ++room.NextCustomerCount;
        return curCheckIndex;
    }
    return std::nullopt;
}

Ref<PellixFacilityController> PellixScreeningRoomsManager::TryGetSeat(const PellixFacilityController& mainBody) const {
    if (phase != CustomerGetIn) return {};
    for (const auto& [id, part] : mainBody.District->FacilityControllers)
        if (part->Type() == FacilityType::ScreeningRoomSeats && part->HasFreePoint()) return part;
    return {};
}

// The count stands for both shows, so the next refresh reports it as guests gone and carries it
// over once more. An index outside the vector throws.
void PellixScreeningRoomsManager::SetInitCustomerCount(int roomIndex, int count) {
    PellixScreeningRoomInfo& room = ScreeningRoomInfos.at(roomIndex);
    room.LastCustomerCount = room.NextCustomerCount = count;
}

std::span<const PellixScreeningRoomInfo> PellixScreeningRoomsManager::Rooms() const {
    // Before Init the vector is empty, and an offset of 1 into an empty span would be undefined
    // behaviour.
    return std::span(ScreeningRoomInfos).subspan(ScreeningRoomInfos.empty() ? 0 : 1);
}

// The pointer goes into ScreeningRoomInfos, so it must not be kept across another Init, which
// refills the vector.
const PellixScreeningRoomInfo* PellixScreeningRoomsManager::FindRoom(
    const Ref<PellixFacilityController>& mainBody) const {
    for (const PellixScreeningRoomInfo& room : Rooms())
        if (room.ScreeningRoomController == mainBody) return &room;
    return nullptr;
}

int PellixScreeningRoomsManager::GetUnlockedScreeningRoomCount() const {
    return static_cast<int>(std::ranges::count_if(Rooms(), &PellixScreeningRoomInfo::IsUnlocked));
}

int PellixScreeningRoomsManager::GetScheduledMovie(int roomIndex, int hour) const {
    // The range tests come first, so that the vector is not indexed with a bad room number.
    if (roomIndex < 1 || roomIndex > ScreeningRoomCount() || !ScreeningRoomInfos[roomIndex].IsUnlocked()) return -1;
    return PellixMoviesManager::Instance()->GetScheduledMovie(roomIndex, hour < 0 ? SaveRecord().GameHour : hour);
}

bool PellixScreeningRoomsManager::HasCanBuildScreeningRoom() const {
    return std::ranges::any_of(Rooms(), [](const PellixScreeningRoomInfo& room) {
        return room.ScreeningRoomController->Level == 0 && room.ScreeningRoomController->IsUpdateConditionEnough(false);
    });
}

// One unlocked room with fewer scheduled movies than the day has hours is enough.
bool PellixScreeningRoomsManager::CanScheduledMovie() const {
    return std::ranges::any_of(Rooms(), [](const PellixScreeningRoomInfo& room) {
        return room.IsUnlocked() && room.ScheduledMovieCount() < PellixGameTimeManager::kHoursPerDay;
    });
}

}  // namespace Pellix
