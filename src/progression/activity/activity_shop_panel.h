/*
 * Declares the three levels of the event's shop: a panel that feeds the recycling list, a row, and
 * a cell for one offer. Ids travel down from panel to row to cell, and the cell alone reads the
 * table and handles presses.
 */
#pragma once

#include "data/config/progression_rows.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/forward.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/namespaces.h"

namespace Pellix {

class MoviePoster;

// One offer of the event's shop.
class PellixActivityShopCell : public Component {
public:
    void SetData(int id);

private:
    void OnCreate() override;
    void UpdateUI();
    void UpdateCanCost();
    void OnBuyBtnPressed();
    void OnMoveInfoBtnPressed();

    Ref<Image> rewardIcon, costIcon, backdrop;
    Ref<MoviePoster> poster;
    Ref<Text> rewardText, costText, limitText;
    Ref<Button> buyBtn, movieInfoBtn;
    Ref<GameObject> limitLayer;
    Sprite dailyBackdrop, challengeBackdrop;
    std::vector<std::string> mainSprites;  // by ActivityShopRewardType
    FIELDS(rewardIcon, costIcon, backdrop, poster, rewardText, costText, limitText, buyBtn, movieInfoBtn, limitLayer,
           dailyBackdrop, challengeBackdrop, mainSprites);

    // Points at the table's row, which the cell does not own. It is null until SetData finds one,
    // and the message handlers check for that, as they are registered in OnCreate.
    const ActivityShop* data = nullptr;
};

// A row of offers.
class PellixActivityShopCellView : public CellView {
public:
    // The panel divides the offers by this number, so cellList needs as many cells; with fewer,
    // the last offers of a row would not be shown.
    static constexpr int kOffersInRow = 3;
    void SetData(std::span<const int> ids) const;

private:
    std::vector<Ref<PellixActivityShopCell>> cellList;
    FIELDS(cellList);
};

// Feeds the list of the season's offers.
class PellixActivityShopPanel : public Component, public ListSource {
public:
    // Passes the current scroll position back in, so that a refresh does not throw the player to
    // the top.
    void UpdateUI() { recyclingList->ReloadData(recyclingList->NormalizedPosition()); }

private:
    // The list asks its source for counts and cells, so this must come before the first reload.
    void OnCreate() override { recyclingList->SetSource(this); }
    int GetNumberOfCells(RecyclingList&) override;
    float GetCellViewSize(RecyclingList& list, int) override { return list.MeasureCell(itemPrefab); }
    Ref<CellView> GetCellView(RecyclingList& list, int dataIndex) override;

    Ref<RecyclingList> recyclingList;
    Template itemPrefab;
    FIELDS(recyclingList, itemPrefab);
};

}  // namespace Pellix
