/*
 * Lists the collection items and sells their unlocks and levels for diamonds or gold coins. A cell
 * holds a pointer to its record and draws itself from it; a tap pays, changes the record, syncs
 * the buffs, saves, and then tells the tab. An unlock makes the tab sort and reload its list,
 * while an upgrade only redraws the cells in place. Items of the season pass type have no price
 * here and lead to the pass page instead.
 */
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "progression/season_pass/season_pass_manager.h"
#include "simulation/buffs/buff_manager.h"
#include "simulation/collection/collect_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "ui/management/collection/buff_cell.h"
#include "ui/management/collection/collect_page.h"

namespace Pellix {
namespace {

PellixCollectManager& Book() { return *PellixCollectManager::Instance(); }

// True means the cost has been taken and logged, so the caller must then deliver. Any type but
// Diamond is charged in gold coins; season pass items stay out because SetData hides their buy
// button.
bool Pay(CollectionType currency, int cost, const std::string& reason) {
    if (currency == CollectionType::Diamond) {
        if (!PayDiamondsOrOffer(cost)) return false;
        AnalyticsUtil::EasDiamondUse(cost, reason + "_diamond");
        return true;
    }
    if (SaveRecord().goldCoin < cost) return false;
    SaveRecord().AddGoldCoin(-cost);
    AnalyticsUtil::EasGoldCoinUse(cost, reason + "_goldcoin");
    return true;
}

}  // namespace

// A collection item, with the one button that unlocks or raises it.
class PellixCollectionCellItem : public BuffCell {
public:
    void SetData(const CollectionRecordData& record) {
        recordData = &record;
        Object().SetName("item" + std::to_string(record.id));
        const CollectionData& row = Row();
        const bool isFromPass = row.Type == CollectionType::SeasonPass;
        // UnlockCost[0] is the price of unlocking and UnlockCost[n] that of reaching level n, so
        // four costs make 3 the top level. A season pass item has just level 0 and is at its
        // maximum once unlocked.
        const int topLevel = isFromPass ? 0 : Count(row.UnlockCost) - 1;
        const bool isMax = record.isUnlock && record.level >= topLevel;

        Describe(row, record, topLevel);
        ShowUpArrow(false);
        btnMax->SetActive(isMax);
        btnSeasonPass->SetActive(isFromPass && !isMax);
        btnBuy->SetActive(!isFromPass && !isMax);
        if (isMax) return;
        if (!isFromPass) return ShowPrice();
        PellixUIManager::ChangeYellowButtonTextColorInteractable(btnSeasonPass,
                                                                 PellixSeasonPassManager::Instance()->CanBuyPaidPass());
    }
    void RefreshCellView() override { SetData(*recordData); }
    void CelebrateUnlock() const { psUnlock->Play(); }

private:
    const CollectionData& Row() const { return TableManager::TbCollection().GetById(recordData->id); }
    // An unlocked item at level 1 pays UnlockCost[2]. At the top level `at` would throw, so
    // SetData returns before ShowPrice asks.
    int Price() const { return Row().UnlockCost.at(recordData->isUnlock ? recordData->level + 1 : 0); }

    void OnCreate() override {
        btnBuy->OnClick(this, [this] { recordData->isUnlock ? OnUpgrade() : OnUnlock(); });
        btnSeasonPass->OnClick(this, [] {
            PellixUIBasePage::PlayClickSound();
            PellixUIManager::Close(UIConfig::Instance()->CollectPage);
            PellixUIManager::Open(UIConfig::Instance()->SeasonPassPage);
        });
    }

    void ShowPrice() {
        const bool inDiamonds = Row().Type == CollectionType::Diamond;
        const bool canPay = (inDiamonds ? SaveRecord().diamond : SaveRecord().goldCoin) >= Price();
        textUnlock->SetActive(!recordData->isUnlock);
        textUpgrade->SetActive(recordData->isUnlock);
        textPrice->SetText(PellixUIManager::GetDiamondStr(Price()));
        iconPrice->SetSprite(inDiamonds ? "Diamond" : "GoldCoin");
        // A player who is short of diamonds is offered some.
        PellixUIManager::ChangeYellowButtonTextColorInteractable(btnBuy, inDiamonds || canPay);
        // The arrow marks an upgrade that can be paid for now; a locked item gets none, however
        // rich the player.
        ShowUpArrow(recordData->isUnlock && canPay);
    }

    void OnUnlock();
    void OnUpgrade();

    Ref<Button> btnBuy, btnSeasonPass;
    Ref<Text> textUnlock, textUpgrade, textPrice;
    Ref<Image> iconPrice;
    Ref<UiParticles> psUnlock;
    FIELDS(btnBuy, btnSeasonPass, textUnlock, textUpgrade, textPrice, iconPrice, psUnlock);

    // Not owned, and set by SetData, which must run before a refresh or tap. The record has to
    // stay where it is for as long as the cell shows it.
    const CollectionRecordData* recordData = nullptr;
};

// The collection items of the cinemas reached so far.
class PellixCollectPageCollection : public CollectTab {
public:
    void OnPageOpen() override {
        Book().SortCollectionRecordDatas();
        recyclingList->ReloadData();
        UpdateStates();
    }

    void UpdateStates() {
        // Purchase messages come here too, whatever the player is viewing; a tab that is not live
        // catches up in OnPageOpen.
        if (!IsLive()) return;
        textCount->SetText(Format("{0}/{1}", Book().GetCollectionUnlockConut(), Count(Datas())));
        recyclingList->RefreshActiveCellViews();
    }

    // Unlocking moves the item up the list, to another cell.
    void ShowUnlocked(const CollectionRecordData* record) {
        OnPageOpen();
        const int index = static_cast<int>(std::ranges::find(Datas(), record) - Datas().begin());
        // The reload shows the top of the list, so only an item beyond the last loaded cell needs
        // a jump: with an EndDataIndex of 5, item 3 stays put and item 7 is jumped to.
        if (index >= recyclingList->EndDataIndex()) recyclingList->JumpToDataIndex(index);
        if (const auto cell = recyclingList->GetCellViewAtDataIndex(index).As<PellixCollectionCellItem>())
            cell->CelebrateUnlock();
    }

private:
    static const std::vector<CollectionRecordData*>& Datas() { return Book().GetCollectionRecordDataSortList(); }

    void OnCreate() override {
        CollectTab::OnCreate();
        Messenger<std::string>::AddListener(GameEvent::ON_PURCHASE_SUCC, this,
                                            &PellixCollectPageCollection::UpdateStates);
    }

    int GetNumberOfCells(RecyclingList&) override { return Count(Datas()); }
    float GetCellViewSize(RecyclingList& list, int) override { return list.MeasureCell(itemTemplate); }
    Ref<CellView> GetCellView(RecyclingList& list, int index) override {
        const auto cell = list.GetCellView<PellixCollectionCellItem>(itemTemplate);
        cell->SetData(*Datas()[index]);
        return cell;
    }

    Ref<Text> textCount;
    Template itemTemplate;
    FIELDS(textCount, itemTemplate);
};

// Defined after the tab because it calls into it. Payment and unlock go into one save.
// ShowUnlocked comes last, as its reload may give this cell another record.
void PellixCollectionCellItem::OnUnlock() {
    PellixUIBasePage::PlayClickSound();
    if (!Pay(Row().Type, Price(), "collection_unlock")) return;
    SaveRecord().UnlockCollection(recordData->id);
    PellixBuffManager::Instance()->SynBuffValues();
    PellixRecordManager::Instance()->Save();
    Object().GetComponentInParent<PellixCollectPageCollection>()->ShowUnlocked(recordData);
}

void PellixCollectionCellItem::OnUpgrade() {
    PellixUIBasePage::PlayClickSound();
    if (!Pay(Row().Type, Price(), "collection_levelup")) return;
    SaveRecord().UpgradeCollection(recordData->id);
    PellixBuffManager::Instance()->SynBuffValues();
    PellixRecordManager::Instance()->Save();
    // No sort here, so this cell keeps its record and the celebration plays on the item that was
    // raised.
    Object().GetComponentInParent<PellixCollectPageCollection>()->UpdateStates();
    CelebrateLevel(recordData->level);
}

REGISTER_COMPONENT(PellixCollectionCellItem);
REGISTER_COMPONENT(PellixCollectPageCollection);

}  // namespace Pellix
