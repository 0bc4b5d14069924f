/*
 * Shows a board as a recycled list with the player's line pinned while it is out of view. The
 * scroller keeps the board, answers the list's requests from it and fills the cells, which in turn
 * fill their prizes. When today's board has no places, the same cells show the prizes of each rank
 * instead.
 */
#include "progression/ranking/rank_list.h"

#include "data/config/table_manager.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "progression/prizes.h"
#include "simulation/game/current.h"

namespace Pellix {

REGISTER_COMPONENT(RankPrizes);
REGISTER_COMPONENT(PellixRankCell);
REGISTER_COMPONENT(PellixRankScroller);

void RankPrizes::Show(int rank) const {
    // A rank without a row hides all the slots, and a shorter prize list hides those left over.
    const RankReward* row = TableManager::TbRankReward().GetOrDefault(rank);
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const Ref<GameObject> slot = Object().Child(i);
        slot->SetActive(row && i < Count(row->Reward));
        // Hidden slots stop here, which also keeps the index below within Reward.
        if (!slot->IsActiveSelf()) continue;
        const RankRewardData& prize = row->Reward[i];
        slot->FindDescendant("icon")->GetComponent<Image>()->SetSprite(iconSprites.at(ToInt(prize.RewardType)));
        const auto count = slot->FindDescendant("text")->GetComponent<Text>();
        count->SetText(Prizes::Label(prize.RewardType, prize.Count));
    }
}

void PellixRankCell::SetData(const RankPlace& place, bool isPast) const {
    BG->SetSprite(place.isPlayer ? playerBG : normalBG);
    nameText->SetText(place.name);
    profitText->SetText(place.profit);
    fade->SetAlpha(isPast && !place.isPlayer ? pastAlpha : 1);

    // The number of sprites decides who gets a medal: with 3, ranks 1 to 3 do, and later ranks
    // show a number unless they lie beyond RankMaxCount.
    const bool hasMedal = place.rank >= 1 && place.rank <= Count(rankSprites);
    const bool isUnranked = place.rank > Rules().RankMaxCount;
    rankImage->SetActive(hasMedal);
    if (hasMedal) rankImage->SetSprite(rankSprites[place.rank - 1]);
    if (UnrankObj) UnrankObj->SetActive(isUnranked);
    if (rankText) {
        rankText->SetActive(!hasMedal && !isUnranked);
        rankText->SetText(place.rank);
    }
    // Undoes ShowPrizeOf, since a recycled cell may have had this row hidden.
    if (profitRow) profitRow->SetActive(true);
    if (prizes) prizes->Show(place.rank);
}

// The profit row is hidden after SetData, which turns it on.
void PellixRankCell::ShowPrizeOf(int rank) const {
    SetData({.rank = rank}, false);
    if (profitRow) profitRow->SetActive(false);
}

// An empty past day has no rows. Otherwise ranks are counted until the first without prizes: rows
// for 1, 2, 3 and 5 give 3.
int PellixRankScroller::GetNumberOfCells(RecyclingList&) {
    if (!board.places.empty() || board.isPast) return Count(board.places);
    int prizes = 0;
    while (prizes < Rules().RankMaxCount && TableManager::TbRankReward().GetOrDefault(prizes + 1)) ++prizes;
    return prizes;
}

void PellixRankScroller::UpdateUI(RankBoard shown) {
    constexpr float kScrollSeconds = 0.3f;
    // Stored before the reload, because the list's callbacks read it.
    board = std::move(shown);
    recyclingList->ReloadData(recyclingList->NormalizedPosition());
    PlayerCell->SetData(board.player, board.isPast);
    // A player ranked below the last place has no row to jump to.
    if (board.isPast && board.player.rank <= Count(board.places))
        recyclingList->JumpToDataIndex(board.player.rank - 1, {0.5f, 0.5f, Easing::OutCubic, kScrollSeconds, {}});
}

// For rank 8 the row is 7: with rows 0 to 5 in view the pinned line shows, and with 3 to 9 it
// hides. A player off the board stays pinned, as that row never comes into view.
void PellixRankScroller::OnUpdate() {
    const int row = board.player.rank - 1;
    const bool isInSight = row >= recyclingList->StartDataIndex() && row <= recyclingList->EndDataIndex();
    PlayerCell->SetActive(!isInSight && !board.places.empty());
}

Ref<CellView> PellixRankScroller::GetCellView(RecyclingList& list, int dataIndex) {
    const auto cell = list.GetCellView<PellixRankCell>(cellPrefab);
    if (board.places.empty())
        cell->ShowPrizeOf(dataIndex + 1);
    else
        cell->SetData(board.places[dataIndex], board.isPast);
    return cell;
}

}  // namespace Pellix
