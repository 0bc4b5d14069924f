#pragma once

#include "data/config/progression_rows.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/forward.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixSeasonPassRewardButton;

// A level of the pass with its two rewards; or, at index 0, the heading of the two tracks.
class PellixSeasonPassRewardCellItem : public CellView {
public:
    void SetData(int dataIndex);
    void RefreshCellView() override { SetData(index); }

private:
    Ref<Text> levelText;
    Ref<Image> Level;
    Ref<PellixSeasonPassRewardButton> paidButton, freeButton;
    Ref<GameObject> bottomLine, verticalLineTop, verticalLineBottom, TopPanel, Item;
    Sprite bgGetLevelSprite, bgNotGetLevelSprite;
    Color lockedColor;
    FIELDS(levelText, Level, paidButton, freeButton, bottomLine, verticalLineTop, verticalLineBottom, TopPanel, Item,
           bgGetLevelSprite, bgNotGetLevelSprite, lockedColor);

    int index = 0;
};

// Feeds the list of levels on its own object.
class PellixSeasonPassScrollerController : public Component, public ListSource {
public:
    // Also brings the current level into sight.
    void LoadData();
    RecyclingList& Scroller() const { return *GetComponent<RecyclingList>(); }

private:
    void OnCreate() override { Scroller().SetSource(this); }
    int GetNumberOfCells(RecyclingList&) override { return numberOfCells; }
    float GetCellViewSize(RecyclingList& list, int) override { return list.MeasureCell(levelCellViewPrefab); }
    Ref<CellView> GetCellView(RecyclingList& list, int dataIndex) override;

    Template levelCellViewPrefab;
    FIELDS(levelCellViewPrefab);

    int numberOfCells = 0;
};

}  // namespace Pellix
