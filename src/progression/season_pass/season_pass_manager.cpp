/*
 * Moves the season pass through its states, which live in the cinema's record. UpdateSeasonState
 * stores what NextState works out from rating, time, level and claimed rewards. It runs about once
 * a second from OnUpdate and again at the end of AddExp, and does nothing before Init. The start
 * time it sets drives the remaining time and, in the end, TimeOut.
 */
#include "progression/season_pass/season_pass_manager.h"

#include "data/config/table_manager.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "presentation/overlays/world_ui.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"

namespace Pellix {

REGISTER_COMPONENT(PellixSeasonPassManager);

namespace {

using enum SeasonPassStates;

constexpr double kCheckSeconds = 1;

const SeasonPassConfigData& Season() {
    return TableManager::TbSeasonPassConfig().GetById(SaveRecord().currentGameLevelID);
}
// Relies on the enum's order: states from Enable on count as started.
bool HasStarted() { return CinemaRecord().SeasonPassState >= Enable; }

}  // namespace

void PellixSeasonPassManager::Init() {
    seasonPassDuration = TimeSpan::FromDays(Season().Duration);
    isInitted = true;
}

void PellixSeasonPassManager::OnUpdate() {
    if (PellixGameLevelManager::isLevelLoaded && Time::RealTime() - lastCheckTime >= kCheckSeconds) UpdateSeasonState();
}

void PellixSeasonPassManager::UpdateSeasonState() {
    if (!isInitted || CinemaRecord().SeasonPassState == TimeOut) return;
    lastCheckTime = Time::RealTime();
    const SeasonPassStates next = NextState();
    // Has to precede the new state, because HasStarted reads the stored one and would otherwise be
    // true already.
    if (!HasStarted() && next == Enable) CinemaRecord().SeasonStartTime = DateTime::Now();
    CinemaRecord().SeasonPassState = next;
    if (next == TimeOut) PellixWorldUI::Instance()->ReclaimAllStar();
}

SeasonPassStates PellixSeasonPassManager::NextState() const {
    const GameLevelRecordData& cinema = CinemaRecord();
    if (!HasStarted()) {
        const float rating = CinemaTotal(FacilityDataType::Rating);
        if (rating >= Season().ActiveRank) return Enable;
        return rating >= Season().ShowRank ? Locked : cinema.SeasonPassState;
    }
    // Tested before Done, so a finished pass runs out as well.
    if (GetTimeRemaining() < TimeSpan{}) return TimeOut;
    if (cinema.SeasonPassState == Done) return Done;

    const int level = cinema.CurrentSeasonLevel, topLevel = Count(CinemaRow().SeasonPassRewardList());
    const int free = cinema.FreeSeasonReward.ClaimedCount(), paid = cinema.PaidSeasonReward.ClaimedCount();
    // Done needs both tracks claimed in full; until then the state at the top is MaxLevel.
    if (level >= topLevel) return free == topLevel && paid == topLevel ? Done : MaxLevel;
    // At level 5 with 5 free and 3 paid rewards claimed, this is CanClaim with the paid pass and
    // Enable without it.
    return free < level || (cinema.IsPaidPassEnable && paid < level) ? CanClaim : Enable;
}

void PellixSeasonPassManager::AddExp() {
    if (!isInitted) return;
    GameLevelRecordData& cinema = CinemaRecord();
    const auto& levels = CinemaRow().SeasonPassRewardList();
    // Also keeps the index below in range: the entry at CurrentSeasonLevel is the one for the next
    // level.
    if (cinema.CurrentSeasonLevel >= Count(levels)) return;

    const int gain = Season().ExpPerStar * (cinema.IsPaidPassEnable ? 2 : 1);
    cinema.SeasonTotalEXP += gain;
    cinema.CurrentSeasonLevelEXP += gain;
    // One level a star at most: what is over waits for the next.
    if (const int needed = levels[cinema.CurrentSeasonLevel]->Exp; cinema.CurrentSeasonLevelEXP >= needed) {
        ++cinema.CurrentSeasonLevel;
        // The rest is kept: 115 against a need of 100 leaves 15.
        cinema.CurrentSeasonLevelEXP -= needed;
        AnalyticsUtil::OnSeasonPassLevelup();
    }
    UpdateSeasonState();
}

bool PellixSeasonPassManager::CanSpawnStars() const {
    return isInitted && (CinemaRecord().SeasonPassState == Enable || CinemaRecord().SeasonPassState == CanClaim);
}

bool PellixSeasonPassManager::CanBuyPaidPass() const {
    return !CinemaRecord().IsPaidPassEnable && HasStarted() && CinemaRecord().SeasonPassState != TimeOut;
}

// Leaves the state alone; the next regular check may turn it to CanClaim, as paid rewards of
// levels already reached now count.
void PellixSeasonPassManager::BuyPaidPass() { CinemaRecord().IsPaidPassEnable = true; }

TimeSpan PellixSeasonPassManager::GetTimeRemaining() const {
    return HasStarted() ? CinemaRecord().SeasonStartTime + seasonPassDuration - DateTime::Now() : TimeSpan{};
}

std::string PellixSeasonPassManager::FormatTimeRemaining(int unitCount) const {
    const TimeSpan left = isInitted ? GetTimeRemaining() : TimeSpan{};
    if (left <= TimeSpan{}) return {};
    const std::pair<int, char> units[] = {
        {left.Days(), 'd'}, {left.Hours(), 'h'}, {left.Minutes(), 'm'}, {left.Seconds(), 's'}};
    std::string text;
    // Below a day it starts with the hours, where three units are left, so unitCount may then be 3
    // at most. With 2 units, 45 minutes give 0h 45m.
    for (const auto& [count, letter] : std::span(units).subspan(left.Days() > 0 ? 0 : 1, unitCount))
        text += (text.empty() ? "" : " ") + std::to_string(count) + letter;
    return text;
}

// The search includes curIndex itself, and a negative one counts as 0. With no unclaimed super
// reward left on the paid track the result is -1.
int PellixSeasonPassManager::GetNextSuperRewardIndex(int curIndex) const {
    if (!isInitted) return -1;
    const auto& levels = CinemaRow().SeasonPassRewardList();
    for (int i = std::max(curIndex, 0); i < Count(levels); ++i)
        if (levels[i]->SuperMark == 1 && !CinemaRecord().PaidSeasonReward.IsClaimed(levels[i]->Level)) return i;
    return -1;
}

}  // namespace Pellix
