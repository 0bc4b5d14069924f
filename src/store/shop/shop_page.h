#pragma once

#include "framework/ui/ui_base_page.h"
#include "store/shop/shop_cell.h"

namespace Pellix {

class PellixShopInfoBar;

// Everything that the game sells, in one list of seven sections.
class PellixShopPage : public PellixUIBasePage, public ListSource {
public:
    void OnOpen() override;
    void OnClose() override;
    // Also brings back the pages that the shop has put away, which OnClose alone does not.
    void OnCloseClick() override;

    void SetChildPos(ShopPageId pageId);
    void SetOpenFromPage(std::string from) { pageFrom = std::move(from); }
    void UpdateStates() { recyclingList->RefreshActiveCellViews(); }
    void OnGetCash();

    int GetNumberOfCells(RecyclingList&) override { return Count(datas); }
    float GetCellViewSize(RecyclingList&, int dataIndex) override { return datas.at(dataIndex).cellHeight; }
    Ref<CellView> GetCellView(RecyclingList& list, int dataIndex) override;

    // Set right after opening. "main", "profit", "offline" and "season" name the pages to put away meanwhile.
    std::string pageFrom;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void LoadData();
    void AddSection(ShopPageId section);
    void AddRow(const Template& prefab, std::string iapId = {});
    void JumpTo(ShopPageId section, float seconds);
    std::vector<Template> PagesBehind() const;
    void PutAwayPagesBehind();
    void OnPurchaseSucc(const std::string& iapId);

    Ref<Button> btnClose, btnDiy;
    Ref<PellixShopInfoBar> pellixShopInfoBar;
    Ref<RecyclingList> recyclingList;
    Template prefabHead, prefabBoxes, prefabShopwindow, prefabSeasonpass, prefabCashs, prefabDiamond;
    // One for each section, in their order.
    std::vector<Ref<Button>> jumpBtns;
    FIELDS(btnClose, btnDiy, pellixShopInfoBar, recyclingList, prefabHead, prefabBoxes, prefabShopwindow,
           prefabSeasonpass, prefabCashs, prefabDiamond, jumpBtns);

    std::vector<PellixShopPagePaneData> datas;
    bool isOpen = false;
};

}  // namespace Pellix
