#pragma once

#include "engine/core/named_enum.h"
#include "engine/core/ref.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixFacilityController;

NAMED_ENUM(PellixScreeningRoomCrowdState, Idle, Perfect, Crowd);

// One screening room's running ("last") and next show, and what it earns.
struct PellixScreeningRoomInfo {
    bool IsUnlocked() const;
    int TicketPrice() const;
    int LastHourIncome() const;
    int EstimateDailyIncome() const;
    int ScheduledMovieCount() const;
    PellixScreeningRoomCrowdState CrowdState() const;
    void UpdateMovieRate();

    // From 1; also the room's row of the time table.
    int ScreeningRoomIndex = 0;
    // The main body.
    int ScreeningRoomId = 0;
    Ref<PellixFacilityController> ScreeningRoomController = nullptr;
    // 0 or less is no movie.
    int LastMovieId = -1, NextMovieId = -1;
    int LastCustomerCount = 0, NextCustomerCount = 0;
    int MovieRate = 0;
};

}  // namespace Pellix
