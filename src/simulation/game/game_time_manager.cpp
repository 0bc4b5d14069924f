/*
 * Advances the game clock held in the save record and pays out when the hour turns. OnUpdate
 * gathers frame time until a game minute is due, then AdvanceMinute moves the clock, settles
 * income on a new hour and lets the screening rooms react. Settling comes before the rooms'
 * update, because it reads their income for the hour just ended. Pause starts out true, so the
 * clock stands still until other code clears it.
 */
#include "simulation/game/game_time_manager.h"

#include "data/settings/ui_config.h"
#include "engine/time/time.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "progression/ranking/rank_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "store/analytics/analytics_util.h"
#include "tutorial/novice_manager.h"

namespace Pellix {
namespace {

// A new game starts just before this minute, and should not wait for the full hour to announce its movie.
constexpr int kTutorialAnnouncementMinute = 34;

// Summed as a float, since the rooms together may earn more than an int can hold. A negative
// income counts as 0.
float LastHourTicketIncome() {
    float sum = 0;
    for (const PellixScreeningRoomInfo& room : PellixScreeningRoomsManager::Current->Rooms())
        sum += static_cast<float>(std::max(room.LastHourIncome(), 0));
    return sum;
}

}  // namespace

void PellixGameTimeManager::OnUpdate() {
    if (Pause) return;
    timeElapsed += Time::Delta();
    // With a GameTimeScale of 0.5, a frame of 1.2 runs one minute and keeps 0.7, so the next frame
    // runs another.
    if (timeElapsed < Rules().GameTimeScale) return;
    // One minute a frame at most, so that no phase of a show is skipped; a surplus is worked off later.
    timeElapsed -= Rules().GameTimeScale;
    AdvanceMinute();
}

void PellixGameTimeManager::AdvanceMinute() {
    RecordData& record = SaveRecord();
    ++record.GameMinute;
    if (record.GameMinute == kTutorialAnnouncementMinute && PellixNoviceManager::IsStartNoviceNotComplete()) {
        Messenger<>::Broadcast("OnMovieInfoFresh");
    } else if (record.GameMinute >= kMinutesPerHour) {
        // 23:59 turns to 0:00, and the new time is in the record before the income is settled and
        // saved.
        record.GameHour = (record.GameHour + 1) % kHoursPerDay;
        record.GameMinute = 0;
        SettleTipsAndScreeningRoomIncome();
    }
    PellixScreeningRoomsManager::Current->UpdateState();
    if (record.GameMinute == 0) Messenger<>::Broadcast("OnMovieInfoFresh");
    if (record.GameHour == 0) PellixMoviesManager::Instance()->ResetAllMovieStateToNoPlayed();
}

void PellixGameTimeManager::SettleTipsAndScreeningRoomIncome() {
    if (PellixUIManager::IsOpened(UIConfig::Instance()->MainPage))
        Messenger<int>::Broadcast("OnPopBar", SaveRecord().GameHour - 1);

    // Tips that truncate to less than 1 are neither paid nor reported.
    if (const int tips = TruncToInt(PellixDistrictsManager::Current->GetTotalTipsPerHour()); tips >= 1) {
        CinemaRecord().AddCash(tips, false);
        AnalyticsUtil::EasCashGet(tips, "obtain_cash_tip");
    }

    const float tickets = LastHourTicketIncome();
    PellixRankManager::Instance()->UpdatePlayerData(tickets);
    CinemaRecord().AddCash(TruncToInt(tickets), false);
    // Comes after both payments, so that the save includes them.
    PellixRecordManager::Instance()->Save();
    AnalyticsUtil::EasCashGet(TruncToInt(tickets), "obtain_cash_ticket");
}

}  // namespace Pellix
