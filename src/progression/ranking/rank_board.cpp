/*
 * Builds a day's board by slotting the player into the list of simulated rivals. Today's figures
 * are gathered from the rival records, and past days come from parallel lists of profits and names
 * in the save; both go through Combine.
 */
#include "progression/ranking/rank_board.h"

#include "data/config/table_manager.h"
#include "progression/ranking/rank_manager.h"
#include "simulation/game/current.h"

namespace Pellix {
namespace {

RankBoard Combine(int playerRank, float playerProfit, const std::vector<float>& profits,
                  const std::vector<int>& names) {
    RankBoard board{{}, {playerRank, TruncToInt(playerProfit), SaveRecord().cinemaName, true}};
    // The shorter list sets the number of rivals, so neither is read past its end. With no rivals
    // the board has no places, but its player is still filled in.
    const int rivalCount = std::min(Count(profits), Count(names));
    if (rivalCount == 0) return board;
    for (int rank = 1; rank <= std::min(rivalCount + 1, Rules().RankMaxCount); ++rank) {
        if (rank == playerRank) {
            board.places.push_back(board.player);
        } else if (const int rival = rank - (playerRank > rank ? 1 : 2); rival >= 0 && rival < rivalCount) {
            const RandomName* name = TableManager::TbRandomName().GetOrDefault(names[rival]);
            board.places.push_back({rank, TruncToInt(profits[rival]), name ? name->Name : ""});
        }
    }
    return board;
}

RankBoard Today() {
    std::vector<float> profits;
    std::vector<int> names;
    for (const RankRecordData& rival : SaveRecord().RankRecordDataList) {
        profits.push_back(rival.CurrentProfit);
        names.push_back(rival.NameIndex);
    }
    return Combine(PellixRankManager::Instance()->PlayerRank(), SaveRecord().PlayerCurrentProfit, profits, names);
}

}  // namespace

// Any value other than 0 or 1 gives the board of two days ago.
RankBoard RankBoard::OfDay(int daysAgo) {
    if (daysAgo == 0) return Today();
    const RecordData& record = SaveRecord();
    const auto ranks = PellixRankManager::Instance();
    RankBoard board =
        daysAgo == 1
            ? Combine(ranks->PlayerRank1(), record.LastPlayerProfit1, record.LastSimIncomeDic1, record.LastSimNameDic1)
            : Combine(ranks->PlayerRank2(), record.LastPlayerProfit2, record.LastSimIncomeDic2, record.LastSimNameDic2);
    board.isPast = true;
    return board;
}

}  // namespace Pellix
