/*
 * Shows the figures of a screening room's last movie and a moving strip that announces what is on
 * now or next today. Init ties the panel to a facility and finds its room; Init and each
 * OnMovieInfoFresh message then go through FreshScheduleInfoData, which writes the figures, then
 * the strip's text, and then starts its movement over. OnFacilityUpdate touches only the figures,
 * so on its own it leaves the strip alone.
 */
#include "ui/management/refit/screening_room_refit_panel.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/game/game_time_manager.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "ui/management/building/big_ad_pop_page.h"

namespace Pellix {

REGISTER_COMPONENT(PellixScreeningRoomRefitPanel);

namespace {

constexpr float kTickerSeconds = 60;
// Enough to fill the strip until the next game hour restarts it.
constexpr int kTickerRepeats = 8;
constexpr std::string_view kTickerGap = "              ";

struct Announcement {
    const char *icon, *style, *term;
};
constexpr Announcement kShowing{"MovieGreen", "TickerShowing", "ScrollBar_Movie_Showing"};
constexpr Announcement kComingUp{"MovieRed", "TickerComingUp", "ScrollBar_Movie_Prepare"};

std::string Icon(std::string_view name) { return UIConfig::Instance()->GetRichTextIconByName(name, false); }

std::string Announce(const Announcement& kind, int movieId, int hour) {
    // D2 pads the hour to two digits, so 9 reads 09:00.
    return Format("{0}{1} {2:D2}:00  {3}{4}", Icon(kind.icon),
                  PellixUIManager::GetColorStrByStyle(Loc::GetText(kind.term), kind.style), hour, Icon("Movie"),
                  Loc::GetText(TableManager::TbMovies().GetById(movieId).IdtName));
}

// Empty when nothing more is on before midnight.
std::string NextShowToday(int roomIndex) {
    // The remainder is the hour of the day: on a 24-hour day, 49 becomes 1. The search starts at
    // that hour, so a movie on now is found first and marked as showing; an id of 0 or below
    // counts as an empty hour.
    const int now = SaveRecord().GameHour % PellixGameTimeManager::kHoursPerDay;
    for (int hour = now; hour < PellixGameTimeManager::kHoursPerDay; ++hour)
        if (const int movieId = PellixMoviesManager::Instance()->GetMovieIdAtClock(hour, roomIndex); movieId > 0)
            return Announce(hour == now ? kShowing : kComingUp, movieId, hour);
    return {};
}

}  // namespace

void PellixScreeningRoomRefitPanel::OnCreate() {
    Messenger<>::AddListener("OnMovieInfoFresh", this, &PellixScreeningRoomRefitPanel::FreshScheduleInfoData);
}

void PellixScreeningRoomRefitPanel::Init(Ref<PellixFacilityController> mainBody) {
    screeningRoomMainBody = mainBody;
    // The index must be found before the refresh below, which reads the room by it.
    screeningRoomIndex = PellixScreeningRoomsManager::Current->FindRoom(mainBody)->ScreeningRoomIndex;
    FreshScheduleInfoData();
}

void PellixScreeningRoomRefitPanel::OnFacilityUpdate() const {
    const auto& room = PellixScreeningRoomsManager::Current->ScreeningRoomInfos.at(screeningRoomIndex);
    // Without a last movie, price and audience are both 0, and so is the income.
    const bool hadMovie = room.LastMovieId > 0;
    const int price = hadMovie ? PellixMoviesManager::Instance()->GetMovieTicketPrice(room.LastMovieId) : 0;
    const int audience = hadMovie ? room.LastCustomerCount : 0;
    const DistrictData& district = *screeningRoomMainBody->District->TbDistrictData;
    power->SetText(
        PellixUIManager::GetCNLangugeNum(TruncToInt(district.GetDataValueCurLevel(FacilityDataType::CostPower))));
    ticketPrice->SetText(PellixUIManager::GetMoneyStr(price));
    peopleCount->SetText(PellixUIManager::GetCNLangugeNum(audience));
    // Widened before multiplying: 50,000 by 50,000 is 2.5 billion, more than a 32-bit int holds.
    totalIncome->SetText(PellixUIManager::GetMoneyStr(int64_t{price} * audience));
}

void PellixScreeningRoomRefitPanel::FreshScheduleInfoData() {
    // The message can arrive before Init or while the panel is hidden, and is then dropped. Init
    // comes through here as well, so the panel has to be active by then to be filled.
    if (!IsActiveInHierarchy() || !screeningRoomMainBody) return;
    OnFacilityUpdate();
    WriteTicker();
    RestartTicker();
}

void PellixScreeningRoomRefitPanel::WriteTicker() const {
    const std::string show = NextShowToday(screeningRoomIndex);
    const std::string line = show.empty() ? Icon("MovieRed") + Loc::GetText("ScrollBar_Movie_NoContent") : show;
    std::string text;
    // While the game is paused the strip is left blank, though its colour is still set.
    if (!PellixGameTimeManager::Pause)
        for (int i = 0; i < kTickerRepeats; ++i) text.append(line).append(kTickerGap);
    screeningRoomScheduleInfo->SetText(text);
    screeningRoomScheduleInfo->SetColor(show.empty() ? redColor : kWhite);
}

void PellixScreeningRoomRefitPanel::RestartTicker() {
    // Ends the running tween first; otherwise two would move the strip at once.
    movement.Kill();
    movement = Tweens::Float(this, initAnchoredX, endAnchoredX, kTickerSeconds, [this](float x) {
                   screeningRoomScheduleInfoParent->SetAnchoredPosition({x, 0});
               }).SetEase(Easing::Linear);
}

}  // namespace Pellix
