/*
 * Declares a page that is also the data source of its own scrolling list, so the list asks the
 * page for the number of cells, their size and the view for each index.
 */
#pragma once

#include "engine/ui/controls/recycling_list.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixShopInfoBar;

// The growth fund: bought once, it pays diamonds at every step of the player's rating.
class PellixFundPage : public PellixUIBasePage, public ListSource {
public:
    void OnOpen() override;
    void FlyDiamond();

    int GetNumberOfCells(RecyclingList&) override;
    // The index is ignored: every row takes the size measured from the one template.
    float GetCellViewSize(RecyclingList& list, int) override { return list.MeasureCell(cellTemplate); }
    Ref<CellView> GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void OnCreate() override;
    void UpdateStates();
    void OnBuyClick();
    void OnPurchaseSucc(const std::string& iapId);

    Ref<PellixShopInfoBar> pellixShopInfoBar;
    Ref<Button> btnClose, btnBuy;
    Ref<GameObject> purchased;
    Ref<Text> textDesc, textRank;
    Ref<RecyclingList> scroller;
    Template cellTemplate;
    FIELDS(pellixShopInfoBar, btnClose, btnBuy, purchased, textDesc, textRank, scroller, cellTemplate);
};

}  // namespace Pellix
