/*
 * Keeps a daily board of simulated rivals in the save record and works out the player's place on
 * it. CheckState derives the state from rating and hour, and the other steps act on that state, so
 * it runs ahead of them. StartNewRank archives the old board and settles its rank before it builds
 * and sorts a new one. In between, OnUpdate grows the rivals, UpdatePlayerData adds the player's
 * income, and GetReward pays for a settled rank or for today's.
 */
#include "progression/ranking/rank_manager.h"

#include "data/config/table_manager.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "framework/core/messenger.h"
#include "framework/utilities/random_util.h"
#include "progression/prizes.h"
#include "progression/ranking/rival_pace.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/current.h"
#include "simulation/game/game_time_manager.h"
#include "store/analytics/analytics_util.h"

namespace Pellix {

REGISTER_COMPONENT(PellixRankManager);

namespace {

constexpr double kOfflineGrowthMinutes = 60;
// With the clock's speed, turns a game day's tickets into those of a real hour.
constexpr float kStartingProfitFactor = 2.5f;

std::vector<RankRecordData>& Board() { return SaveRecord().RankRecordDataList; }
float TicketsPerDay() { return PellixDistrictsManager::Current->GetTotalScreeningRoomProfitPerDay(); }

// The rivals come highest first. A tie goes to the player.
template <class Rivals, class ProfitOf = std::identity>
int PlaceAmong(const Rivals& rivals, float profit, ProfitOf profitOf = {}) {
    // With rivals at 900, 500 and 100, a profit of 500 stops at the second and gives place 2. If
    // no rival is beaten, the result is one more than their number.
    const auto firstBeaten = std::ranges::find_if(rivals, [&](float rival) { return rival <= profit; }, profitOf);
    return static_cast<int>(firstBeaten - rivals.begin()) + 1;
}

// Appends, so both lists must come in empty. Entry i of one belongs to entry i of the other, and
// the order is the one SortRank left, highest first, which PlaceAmong relies on later.
void CopyBoard(std::vector<float>& profits, std::vector<int>& names, float& playerProfit) {
    for (const RankRecordData& rival : Board()) {
        profits.push_back(rival.CurrentProfit);
        names.push_back(rival.NameIndex);
    }
    playerProfit = SaveRecord().PlayerCurrentProfit;
}

}  // namespace

void PellixRankManager::Init() {
    if (isInited) return OnBuildUpdate();
    CheckState();
    // playerRank starts each run at 0, and StartNewRank settles the stored board with it, so that
    // board is sorted first.
    SortRank();
    if (isNew || Board().empty())
        StartNewRank(true);
    else
        CheckLastRank();
    Messenger<>::AddListener("OnPowerUpdate", this, &PellixRankManager::OnBuildUpdate);
    isInited = true;
    // Loading has already stored the new date. Were the player to leave now, the next run would see no new day and
    // keep yesterday's board.
    if (isNew) PellixRecordManager::Instance()->Save();
}

void PellixRankManager::NewDay() {
    if (!isInited) {
        isNew = true;
        return;
    }
    // The state may still be Settle from the evening before. SettleBoard would then mark the new
    // board as one that pays nothing.
    CheckState();
    StartNewRank(false);
}

// Catches the step from locked to unlocked by comparing the state before and after CheckState. A
// separate CheckState just ahead of this call would hide that step, and no first board would be
// made here.
void PellixRankManager::OnBuildUpdate() {
    if (!IsLock()) return;
    CheckState();
    if (IsLock()) return;
    StartNewRank(false);
    Messenger<>::Broadcast("OnRankUnlock");
}

void PellixRankManager::CheckState() {
    bool& isUnlocked = SaveRecord().IsRankUnlock;
    isUnlocked = isUnlocked || CinemaTotal(FacilityDataType::Rating) >= Rules().RankUnlockLevel;
    if (!isUnlocked)
        state = RankState::Lock;
    else
        state = DateTime::Now().Hour() < Rules().RankSettleHour ? RankState::Active : RankState::Settle;
}

void PellixRankManager::StartNewRank(bool isInit) {
    if (IsLock()) return;
    const DateTime today = DateTime::Today();
    const int daysAgo = (today - std::exchange(SaveRecord().LastRankStartDay, today)).Days();
    // The growth belongs to the outgoing board, so it has to come before that board is archived
    // and settled.
    if (isInit && !Board().empty()) OfflineSimDataUpdate(CinemaRecord().offLineTimePool.TotalMinutes());
    ArchiveBoard(daysAgo);
    SettleBoard();
    MakeBoard();
    SortRank();
    UpdateUI();
}

// Shifts the archived days by the age of the closing board. At 1 day or less it becomes
// yesterday's, and yesterday's moves back by one. At 2 days it becomes the day before's and
// yesterday stays empty. At 3 or more both archives end up empty.
void PellixRankManager::ArchiveBoard(int daysAgo) {
    RecordData& record = SaveRecord();
    record.LastSimIncomeDic2 = std::exchange(record.LastSimIncomeDic1, {});
    record.LastSimNameDic2 = std::exchange(record.LastSimNameDic1, {});
    if (daysAgo <= 1) {
        record.LastPlayerProfit2 = record.LastPlayerProfit1;
        CopyBoard(record.LastSimIncomeDic1, record.LastSimNameDic1, record.LastPlayerProfit1);
    } else {
        record.LastSimIncomeDic2.clear();
        record.LastSimNameDic2.clear();
        if (daysAgo == 2) CopyBoard(record.LastSimIncomeDic2, record.LastSimNameDic2, record.LastPlayerProfit2);
    }
    CheckLastRank();
}

// The exchange reads whether the closing board still owes a prize and notes in the same step
// whether the new one will. playerRank still belongs to the closing board here, as the next
// SortRank comes after MakeBoard.
void PellixRankManager::SettleBoard() {
    // A board that starts after closing time pays nothing.
    if (!std::exchange(SaveRecord().HasRankReward, IsActive())) return;
    SaveRecord().RankRewardRank = playerRank;
    if (!IsRewardValid(playerRank)) AnalyticsUtil::OnRankReward(playerRank, -1);
}

void PellixRankManager::MakeBoard() {
    const Vec2i startRange = Rules().RankPlayerDefaultRange;
    const int startRank = Random::Range(startRange.x, startRange.y + 1);
    SaveRecord().PlayerCurrentProfit = TicketsPerDay() * kStartingProfitFactor / Rules().GameTimeScale;
    const float base = std::max(SaveRecord().PlayerCurrentProfit, Rules().RankDefaultValue);

    if (tempRandList.empty())
        for (const RandomName& name : TableManager::TbRandomName().DataList()) tempRandList.push_back(name.Id);
    ListExtensions::Shuffle(tempRandList);

    Board().clear();
    for (int rank = 1; rank < std::max(Rules().RankMaxCount, startRange.y); ++rank) {
        if (rank == startRank) continue;
        const auto pace = RivalPace::At(TableManager::TbRank().DataList(), rank, startRank, Rules().RankMaxCount);
        const int name = rank < Count(tempRandList) ? tempRandList[rank] : ListExtensions::GetRandomItem(tempRandList);
        // The base counts as an hour's income, so a lead in minutes is divided by 60: with a base
        // of 600, a lead of 30 starts the rival at 900 and one of -20 at 400.
        Board().push_back({name, pace.increase, base + base * pace.lead / 60});
    }
}

void PellixRankManager::OnUpdate() {
    if (!isInited || !IsActive() || PellixGameTimeManager::Pause) return;
    timeCount += Time::Delta();
    if (timeCount <= Rules().RankUpdateSecond) return;
    timeCount = 0;
    UpdateSimData();
}

void PellixRankManager::UpdateSimData() {
    CheckState();
    if (!IsActive()) return;
    const float step = std::max(TicketsPerDay() * Rules().GameTimeScale / 24, Rules().RankDefaultValue / 60);
    const float minutes = Rules().RankUpdateSecond / 60.0f;
    for (RankRecordData& rival : Board()) rival.CurrentProfit += step * rival.IncreaseProfit * minutes;
    SortRank();
    UpdateUI();
}

void PellixRankManager::UpdatePlayerData(float profit) {
    // Should this be what unlocks the ranking, it needs its first board too.
    if (isInited) OnBuildUpdate();
    CheckState();
    if (!IsActive()) return;
    SaveRecord().PlayerCurrentProfit += profit;
    SortRank();
    UpdateUI();
}

void PellixRankManager::OfflineSimDataUpdate(double min) {
    // The flag is set last, so a short absence or an inactive board does not use up the one growth
    // of the run.
    if (min < kOfflineGrowthMinutes || !IsActive() || std::exchange(hasBeenOfflineSim, true)) return;
    const Vec2 growth = Rules().RankOfflineSimChangeRange;
    for (RankRecordData& rival : Board()) rival.CurrentProfit *= 1 + Random::Range(growth.x, growth.y);
    SortRank();
}

void PellixRankManager::SortRank() {
    constexpr auto profitOf = &RankRecordData::CurrentProfit;
    std::ranges::stable_sort(Board(), std::greater{}, profitOf);
    playerRank =
        Board().empty() ? Rules().RankMaxCount : PlaceAmong(Board(), SaveRecord().PlayerCurrentProfit, profitOf);
}

void PellixRankManager::CheckLastRank() {
    const RecordData& record = SaveRecord();
    if (!record.LastSimIncomeDic1.empty()) playerRank1 = PlaceAmong(record.LastSimIncomeDic1, record.LastPlayerProfit1);
    if (!record.LastSimIncomeDic2.empty()) playerRank2 = PlaceAmong(record.LastSimIncomeDic2, record.LastPlayerProfit2);
}

bool PellixRankManager::IsRewardValid(int rank) { return TableManager::TbRankReward().GetOrDefault(rank) != nullptr; }

// A settled rank is due at any hour, while today's place pays only from RankRewardHour on. A rank
// without a row in the table gives null.
const RankReward* PellixRankManager::PendingReward() const {
    if (IsLock()) return nullptr;
    const auto& rewards = TableManager::TbRankReward();
    if (const RankReward* earlier = rewards.GetOrDefault(SaveRecord().RankRewardRank)) return earlier;
    const bool isDue = SaveRecord().HasRankReward && DateTime::Now().Hour() >= Rules().RankRewardHour;
    return isDue ? rewards.GetOrDefault(playerRank) : nullptr;
}

void PellixRankManager::GetReward() {
    const RankReward* pending = PendingReward();
    if (!pending) return;
    // Follows the order of PendingReward: the settled rank is used up first, otherwise today's
    // claim. Clearing HasRankReward also keeps SettleBoard from paying the same board again when
    // the next one starts.
    if (IsRewardValid(SaveRecord().RankRewardRank))
        SaveRecord().RankRewardRank = -1;
    else
        SaveRecord().HasRankReward = false;
    for (const RankRewardData& prize : pending->Reward) Prizes::Grant(prize.RewardType, prize.Count);
    PellixRecordManager::Instance()->Save();
    AnalyticsUtil::OnRankReward(pending->Id, pending->Id);
}

void PellixRankManager::UpdateUI() { Messenger<>::Broadcast("OnRankUpdate"); }

}  // namespace Pellix
