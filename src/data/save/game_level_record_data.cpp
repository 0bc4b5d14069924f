/*
 * Keeps the rules for one cinema's saved state: cash, timed boosts, video offers, season pass and
 * tasks. Limits and durations come from GameConfig or the tables at the time of each call, so the
 * record stores end times and counts rather than the settings. Two clocks are in use: the cash
 * discount runs on TimeManager's seconds, the other boosts on DateTime::Now(), and their values
 * must not be mixed. Several getters write to the record, either to correct an end time or to
 * create a missing entry.
 */
#include "data/save/game_level_record_data.h"

#include "data/config/table_manager.h"
#include "data/save/record_helpers.h"
#include "data/save/record_manager.h"
#include "data/settings/game_config.h"
#include "engine/core/log.h"
#include "engine/text/format.h"
#include "framework/core/messenger.h"
#include "framework/core/time_manager.h"

namespace PellixQuenby {

using namespace RecordHelpers;

namespace {

const GameConfig& Config() { return *GameConfig::Instance(); }

// Shortens the stored end itself, not just the answer. With a limit of 3600 seconds, an end five
// hours ahead becomes one hour from now. An unset end stays unset.
TimeSpan TimeLeftAtMost(DateTime& end, double seconds) {
    if (!IsUnset(end)) end = std::min(end, DateTime::Now().AddSeconds(seconds));
    return TimeLeft(end);
}

}  // namespace

// Sets the cash directly, so no "OnCashUpdate" is sent.
void GameLevelRecordData::Init(int gameLevelID, int startCash) {
    GameLevelID = gameLevelID;
    cash = startCash;
}

void GameLevelRecordData::AddCash(int num, bool isFromGift) {
    const bool isEarned = !isFromGift && num >= 0;
    // Taking the larger of cash and cap keeps an earning from cutting cash that gifts have lifted
    // over the cap. With a cap of 1000, 900 plus 300 earned stops at 1000, while 1500 plus 300
    // earned stays at 1500.
    AddTo(cash, num, 0, isEarned ? std::max(cash, GetCashCap()) : kIntMax);
    Messenger<int>::Broadcast("OnCashUpdate", cash);
}

int GameLevelRecordData::GetCashCap() const {
    const DistrictData* office = TableManager::TbLevels().GetById(GameLevelID).GetDataByType(DistrictType::Office);
    // Without an office, or with one that has no facilities, there is no cap.
    if (!office || office->FacilityIds.empty()) return kIntMax;
    DistrictRecordData& record = PellixRecordManager::Data()->GetDistrictRecordDataByID(office->Id);
    // The level of the office's first facility decides the cap.
    return Config().GetOfficeMoneyMax(record.GetFacilityLevel(office->FacilityIds.front()));
}

void GameLevelRecordData::AddOffLineTime(TimeSpan span) {
    // A negative span adds nothing, and a pool that was below zero comes out as zero or more.
    offLineTimePool = std::max(offLineTimePool + std::max(span, TimeSpan{}), TimeSpan{});
}

TimeSpan GameLevelRecordData::GetAccBuildAdCd(int facilityId) {
    return TimeLeft(GetLastAccBuildAdTime(facilityId), Config().ADAccBuildCD);
}

int GameLevelRecordData::GetAccBuildAdLeftCount(int facilityId) {
    // A facility without an entry starts with the full allowance instead of a count of 0.
    AccBuildAdCounts.Insert(facilityId, Config().ADAccBuildTotalCount);
    return AccBuildAdCounts[facilityId];
}

void GameLevelRecordData::AddAccBuildAdLeftCount(int facilityId, int count) {
    // Restarts the cooldown that GetAccBuildAdCd reports, whatever the sign of count.
    lastAccBuildAdTimes[facilityId] = DateTime::Now();
    AccBuildAdCounts.Insert(facilityId, Config().ADAccBuildTotalCount);
    AddTo(AccBuildAdCounts[facilityId], count);
}

void GameLevelRecordData::ResetAccBuildAd(int facilityId) {
    lastAccBuildAdTimes[facilityId] = {};
    AccBuildAdCounts[facilityId] = Config().ADAccBuildTotalCount;
}

bool GameLevelRecordData::IsBoostProfit() const { return boostProfitEndTime >= DateTime::Now(); }

TimeSpan GameLevelRecordData::GetBoostProfitTimeCD() {
    return TimeLeftAtMost(boostProfitEndTime, Config().BoostProfitMaxTime);
}

void GameLevelRecordData::AddBoostProfitTime() {
    const DateTime now = DateTime::Now();
    // Extends a running boost, or starts from now if it has ended. With 600 seconds added and a
    // maximum of 3600, an end 3300 seconds ahead would become 3900 and is cut to 3600.
    boostProfitEndTime = std::min(std::max(boostProfitEndTime, now).AddSeconds(Config().BoostProfitAddTime),
                                  now.AddSeconds(Config().BoostProfitMaxTime));
}

bool GameLevelRecordData::IsAdCashDiscount() const { return cashDiscountAdEndTime > TimeManager::GetNow(); }

void GameLevelRecordData::ResetAdCashDiscountEndTime() {
    cashDiscountAdEndTime = TimeManager::GetNow() + Config().CashDiscountDuration;
}

double GameLevelRecordData::GetAdCashDiscountCd() {
    // More time left than one full discount means that the clock went back, so the discount
    // restarts at full length. After the end the result is zero or negative.
    if (cashDiscountAdEndTime - TimeManager::GetNow() > Config().CashDiscountDuration) ResetAdCashDiscountEndTime();
    return cashDiscountAdEndTime - TimeManager::GetNow();
}

// An ended boost keeps its end time but not its id, and a clock set back must not revive it.
bool GameLevelRecordData::IsSuperAccelerating() const {
    return TableManager::TbSuperAcceleration().GetOrDefault(superAccelerationId) &&
           superAccelerationEndTime >= DateTime::Now();
}

void GameLevelRecordData::ActiveSuperAcceleration(int id) {
    const SuperAccelerationData* row = TableManager::TbSuperAcceleration().GetOrDefault(id);
    // An unknown id leaves a running boost as it was.
    if (!row) return Log::Error(Format("Could not ActiveSuperAccelerationTimeLeft by id : {0}", id));
    superAccelerationId = id;
    // Counts from now, so time left from an earlier boost is replaced, not added to.
    superAccelerationEndTime = DateTime::Now().AddMinutes(row->Time);
}

TimeSpan GameLevelRecordData::GetSuperAccelerationTimeLeft() {
    if (IsUnset(superAccelerationEndTime)) return {};
    // Time is in minutes, the limit in seconds.
    if (const SuperAccelerationData* row = TableManager::TbSuperAcceleration().GetOrDefault(superAccelerationId))
        return TimeLeftAtMost(superAccelerationEndTime, row->Time * 60);
    Log::Error(Format("Could not GetSuperAccelerationTimeLeft by id : {0}", superAccelerationId));
    return {};
}

bool GameLevelRecordData::IsSeasonPassCanLevelUp() const {
    return SeasonPassState == SeasonPassStates::Enable || SeasonPassState == SeasonPassStates::CanClaim;
}

bool GameLevelRecordData::IsSeasonPassCanShow() const {
    return SeasonPassState != SeasonPassStates::Hidden && SeasonPassState != SeasonPassStates::TimeOut;
}

bool GameLevelRecordData::CanAutoCollectStar() const {
    // The season pass is that of the cinema being played, but the duration is this record's own.
    return PellixRecordManager::Data()->GetCurrentGameLevelRecordData().IsSeasonPassCanLevelUp() &&
           AutoCollectStarDuration > 0;
}

int GameLevelRecordData::GetStarSpawnCount(int facilityId) const {
    // Looks without adding an entry, which lets the method be const.
    const int* count = StarSpawnCount.Find(facilityId);
    return count ? *count : 0;
}

bool GameLevelRecordData::isPopSeasonPassTripleAD() {
    // Enough refusals raise the number of claims needed from the minimum to the maximum count.
    const bool isPutOff = SeasonPassRefuseCount >= Config().seasonPassRefuseCount;
    AddTo(SeasonPassGetCount, 1);
    // The present claim is already counted: with a minimum of 3, the third call answers true.
    if (SeasonPassGetCount < (isPutOff ? Config().seasonPassMaxCount : Config().seasonPassMinCount)) return false;
    SeasonPassGetCount = 0;
    return true;
}

bool GameLevelRecordData::isPopTaskTripleAD() {
    const bool isPutOff = TaskRefuseCount >= Config().taskRefuseCount;
    AddTo(TaskGetCount, 1);
    // The count is left standing, so further calls keep answering true until it is reset.
    return TaskGetCount >= (isPutOff ? Config().taskMaxCount : Config().taskMinCount);
}

SingleFacilityRecordData& GameLevelRecordData::GetSingleFacilityRecordData(int id) {
    // An unknown id gets a new entry. Appending to a deque leaves references to earlier entries
    // valid.
    return FindOrAppend(Ensure(singleFacilityRecordDatas), &SingleFacilityRecordData::id, id);
}

void GameLevelRecordData::LevelUpSingleFacility(int id) {
    int& level = GetSingleFacilityRecordData(id).level;
    // At the maximum level the call changes nothing.
    if (level < TableManager::GetFacilityDataById(id).MaxLevel()) ++level;
}

void GameLevelRecordData::ForcedRefreshTask() {
    if (IsNeedForcedRefresh != 0) return;
    // The flag is saved with the record, so the lists are cleared once and not on each start. The
    // ad task's state is kept.
    IsNeedForcedRefresh = 1;
    MaxNormalTaskIndex = 0;
    CurTaskIndex.clear();
    levelTaskRewardsState.clear();
}

}  // namespace PellixQuenby
