/*
 * Lists the elite managers with their progress in pieces, and sells the box that hires one. The
 * tab sorts and reloads whenever it is opened or a hire is broadcast, whichever page the box was
 * bought from. A cell redraws itself from the record it points at, and after raising its manager
 * it saves and has the tab bring the totals and the box button up to date.
 */
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/collection/collect_manager.h"
#include "simulation/game/current.h"
#include "ui/management/collection/buff_cell.h"
#include "ui/management/collection/collect_open_box_page.h"
#include "ui/management/collection/collect_page.h"

namespace Pellix {
namespace {

PellixCollectManager& Book() { return *PellixCollectManager::Instance(); }

}  // namespace

// An elite manager, with the pieces gathered towards the next level.
class PellixEliteManagerCellItem : public BuffCell {
public:
    void SetData(const EliteManagerRecordData& record) {
        recordData = &record;
        Object().SetName("manager" + std::to_string(record.id));
        const EliteManagerData& row = TableManager::TbEliteManager().GetById(record.id);
        // LevelupPiece[n] is the number of pieces that takes a manager from level n to n + 1, and
        // the last entry only marks the end: four entries give a top level of 3, and just the
        // first three are read.
        const int topLevel = Count(row.LevelupPiece) - 1;
        const bool isMax = record.isUnlock && record.level >= topLevel;
        const bool isGrowing = record.isUnlock && !isMax;
        // Zero for a locked or fully raised manager, which sends the fill amount below to 1
        // without a division by zero. While growing, 3 pieces of 10 fill 0.3 of the bar, and 12 of
        // 10 fill it all and allow the upgrade.
        const int needed = isGrowing ? row.LevelupPiece[record.level] : 0;
        const bool canUpgrade = isGrowing && record.pieceCount >= needed;

        Describe(row, record, topLevel);
        ShowUpArrow(canUpgrade);
        paneLock->SetActive(!record.isUnlock);
        btnMax->SetActive(isMax);
        btnUpgrade->SetActive(isGrowing);
        PellixUIManager::ChangeGreenButtonTextColorInteractable(btnUpgrade, canUpgrade);

        textPiece->SetText(isMax ? Loc::GetText("SeasonPass_Max") : Format("{0}/{1}", record.pieceCount, needed));
        imageProgress->SetActive(record.isUnlock);
        imageProgress->SetGrey(isMax ? 1 : 0);
        imageProgress->SetFillAmount(
            record.pieceCount >= needed ? 1 : static_cast<float>(record.pieceCount) / static_cast<float>(needed));
    }
    void RefreshCellView() override { SetData(*recordData); }

private:
    void OnCreate() override { btnUpgrade->OnClick(this, &PellixEliteManagerCellItem::OnUpgrade); }
    void OnUpgrade();

    Ref<Button> btnUpgrade;
    Ref<GameObject> paneLock;
    Ref<Text> textPiece;
    Ref<Image> imageProgress;
    FIELDS(btnUpgrade, paneLock, textPiece, imageProgress);

    // Not owned, and null before the first SetData; RefreshCellView and OnUpgrade rely on it.
    const EliteManagerRecordData* recordData = nullptr;
};

// The elite managers of the cinemas reached so far, and the box that hires one.
class PellixCollectPageEliteManagers : public CollectTab {
public:
    void OnPageOpen() override {
        Book().SortEliteManagerRecordDatas();
        recyclingList->ReloadData();
        UpdateStates();
    }

    void UpdateStates() {
        textCount->SetText(Format("{0}/{1}", Book().GetEliteManagerUnlockConut(), Count(Datas())));
        textDiamond->SetText(Rules().EliteManagerBoxCost);
        // The button and btnMax stand in for each other: once HasEliteManagerNotMax is false, no
        // box can be bought from the tab.
        btnDiamond->SetActive(Book().HasEliteManagerNotMax());
        btnMax->SetActive(!Book().HasEliteManagerNotMax());
    }

private:
    static const std::vector<EliteManagerRecordData*>& Datas() { return Book().GetEliteManagerRecordDataSortList(); }

    void OnCreate() override {
        CollectTab::OnCreate();
        btnDiamond->OnClick(this, [] { PellixCollectOpenBoxPage::BuyBox(); });
        // A hire can change the order, the unlock count and the pieces at once, hence the full
        // reload rather than UpdateStates.
        Messenger<>::AddListener(PellixCollectOpenBoxPage::kHiredEvent, this, [this] { OnPageOpen(); });
    }

    int GetNumberOfCells(RecyclingList&) override { return Count(Datas()); }
    float GetCellViewSize(RecyclingList& list, int) override { return list.MeasureCell(itemTemplate); }
    Ref<CellView> GetCellView(RecyclingList& list, int index) override {
        const auto cell = list.GetCellView<PellixEliteManagerCellItem>(itemTemplate);
        cell->SetData(*Datas()[index]);
        return cell;
    }

    Ref<Button> btnDiamond;
    Ref<GameObject> btnMax;
    Ref<Text> textDiamond, textCount;
    Template itemTemplate;
    FIELDS(btnDiamond, btnMax, textDiamond, textCount, itemTemplate);
};

// The list is not sorted again, so this cell still shows the same record when the celebration
// reads its level.
void PellixEliteManagerCellItem::OnUpgrade() {
    PellixUIBasePage::PlayClickSound();
    Book().UpgradeEliteManager(recordData->id);
    PellixRecordManager::Instance()->Save();
    RefreshCellView();
    CelebrateLevel(recordData->level);
    // Needed after a raise too, because the last one possible swaps the box button for btnMax.
    Object().GetComponentInParent<PellixCollectPageEliteManagers>()->UpdateStates();
}

REGISTER_COMPONENT(PellixEliteManagerCellItem);
REGISTER_COMPONENT(PellixCollectPageEliteManagers);

}  // namespace Pellix
