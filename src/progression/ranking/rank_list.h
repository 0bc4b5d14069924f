#pragma once

#include "data/config/progression_rows.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/forward.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/namespaces.h"
#include "progression/ranking/rank_board.h"

namespace Pellix {

// The prizes of a rank, one to each child, which has an "icon" and a "text".
class RankPrizes : public Component {
public:
    void Show(int rank) const;

private:
    std::vector<std::string> iconSprites;  // by RankRewardType
    FIELDS(iconSprites);
};

// A line of the board, or a step of the podium.
class PellixRankCell : public CellView {
public:
    // On a past day the player's own line stands out from the dimmed others.
    void SetData(const RankPlace& place, bool isPast) const;
    // A place of a chart that is yet to start, with what it pays and nobody in it.
    void ShowPrizeOf(int rank) const;

private:
    Ref<Image> BG, rankImage;
    Ref<Text> nameText, profitText;
    OptionalRef<Text> rankText;
    OptionalRef<GameObject> UnrankObj, profitRow;
    OptionalRef<RankPrizes> prizes;
    Ref<CanvasGroup> fade;
    Sprite normalBG, playerBG;
    std::vector<std::string> rankSprites;
    float pastAlpha = 1;
    FIELDS(BG, rankImage, nameText, profitText, rankText, UnrankObj, profitRow, prizes, fade, normalBG, playerBG,
           rankSprites, pastAlpha);
};

// Feeds the list, and pins the player's line beneath it while that is scrolled out of sight.
class PellixRankScroller : public Component, public ListSource {
public:
    void UpdateUI(RankBoard shown);

private:
    void OnCreate() override { recyclingList->SetSource(this); }
    void OnUpdate() override;
    // Before today's chart has a board, the list shows what each of its places pays.
    int GetNumberOfCells(RecyclingList&) override;
    float GetCellViewSize(RecyclingList& list, int) override { return list.MeasureCell(cellPrefab); }
    Ref<CellView> GetCellView(RecyclingList& list, int dataIndex) override;

    Ref<RecyclingList> recyclingList;
    Template cellPrefab;
    Ref<PellixRankCell> PlayerCell;
    FIELDS(recyclingList, cellPrefab, PlayerCell);

    RankBoard board;
};

}  // namespace Pellix
