#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "simulation/screening_rooms/screening_room_info.h"

namespace Pellix {

NAMED_ENUM(PellixScreeningRoomPhase, Sleep, StartLineUp, EndLineUp, StopPlayLastMovie, CustomerGetIn, StartPlayMovie);

// Turns the time table into shows: times line-up, seating and start for all rooms, and limits the audience.
class PellixScreeningRoomsManager : public Component {
public:
    static inline Ref<PellixScreeningRoomsManager> Current;

    void Init();
    // Once a game minute.
    void UpdateState();

    // Rooms 1 to n, without the placeholder.
    std::span<const PellixScreeningRoomInfo> Rooms() const;
    const PellixScreeningRoomInfo* FindRoom(const Ref<PellixFacilityController>& mainBody) const;
    int ScreeningRoomCount() const { return Count(Rooms()); }
    int GetUnlockedScreeningRoomCount() const;
    // An hour of -1 is the current one. A locked room has no movie.
    int GetScheduledMovie(int roomIndex, int hour = -1) const;
    bool HasCanBuildScreeningRoom() const;
    bool CanScheduledMovie() const;

    bool IsLineUpOpen() const { return phase == PellixScreeningRoomPhase::StartLineUp && maxSeatCount > 0; }
    // Books a seat for the next show, and gives the room's index.
    std::optional<int> TryLineUpToSeeMovie();
    // While the audience is being seated: the room's seats, if one is free.
    Ref<PellixFacilityController> TryGetSeat(const PellixFacilityController& mainBody) const;
    bool IsMoviePlayOver() const { return phase == PellixScreeningRoomPhase::StopPlayLastMovie; }
    // Whether a customer's look for a show can come to anything now: only while the line-up is open, the audience is
    // let in, or the last show is over. For most of every hour it cannot, and the whole crowd asks on every frame.
    bool MayCallAnyone() const {
        return IsLineUpOpen() || phase == PellixScreeningRoomPhase::CustomerGetIn || IsMoviePlayOver();
    }
    void SetInitCustomerCount(int roomIndex, int count);
    // How many may line up when so many wait in the halls and so many rooms have a next show.
    static int SeatBudget(int waiting, int shows);

    // By room index; slot 0 is a placeholder. Empty until Init.
    std::vector<PellixScreeningRoomInfo> ScreeningRoomInfos;
    Signal<> onInitOver;

private:
    void OnCreate() override { Current = this; }
    void RefreshScreeningRoom();
    void CatchUpWithTheTimeTable();
    void CalculateSeatCount();
    int NextShowCount() const;

    static inline int curCheckIndex = 0;

    PellixScreeningRoomPhase phase = PellixScreeningRoomPhase::Sleep;
    int maxSeatCount = 0;
};

}  // namespace Pellix
