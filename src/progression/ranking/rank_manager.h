#pragma once

#include "data/config/progression_rows.h"
#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

// Settle: the board is frozen until midnight.
NAMED_ENUM(RankState, Lock, Active, Settle);

// The daily ranking against simulated rivals.
class PellixRankManager : public Singleton<PellixRankManager> {
public:
    void Init();
    void NewDay();
    // For a record that is discarded before Init: its new day must not count for the next one.
    void ForgetNewDay() { isNew = false; }
    // Unlocks the ranking once the rating allows it.
    void OnBuildUpdate();
    void CheckState();
    void StartNewRank(bool isInit);
    void UpdatePlayerData(float profit);
    // The rivals' growth over an absence of so many minutes, once a run.
    void OfflineSimDataUpdate(double min);

    bool IsActive() const { return state == RankState::Active; }
    bool IsLock() const { return state == RankState::Lock; }
    // Today's, yesterday's and the day before's.
    int PlayerRank() const { return playerRank; }
    int PlayerRank1() const { return playerRank1; }
    int PlayerRank2() const { return playerRank2; }

    static bool IsRewardValid(int rank);
    // What the next claim pays: an earlier board's prize comes before today's. Its Id is the rank.
    const RankReward* PendingReward() const;
    bool HasReward() const { return PendingReward() != nullptr; }
    void GetReward();

private:
    void OnUpdate() override;
    void ArchiveBoard(int daysAgo);
    void SettleBoard();
    void MakeBoard();
    void UpdateSimData();
    void SortRank();
    void CheckLastRank();
    static void UpdateUI();

    RankState state = RankState::Lock;
    int playerRank = 0, playerRank1 = 0, playerRank2 = 0;
    bool isInited = false, hasBeenOfflineSim = false;
    // A new day came before Init.
    bool isNew = false;
    float timeCount = 0;
    std::vector<int> tempRandList;  // ids of the rivals' names
};

}  // namespace Pellix
