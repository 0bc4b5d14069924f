/*
 * Declares the play-time pane and the cell for one of its gifts. The pane is the source of its own
 * recycling list, which asks it for the number of cells, their size and each filled cell. Cells
 * call back into the public UpdateStates after a claim.
 */
#pragma once

#include "data/config/progression_rows.h"
#include "engine/ui/controls/recycling_list.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

// A gift for playing so many minutes today.
class PellixOnlineTimeCellItem : public CellView {
public:
    void SetData(const OnlineTimeData& gift);
    // Reads the row without a null check, so SetData must have come first.
    void RefreshCellView() override;

private:
    void OnCreate() override;
    void OnGet();

    Ref<Text> textDesc, textValue, textWaitTime, text_waitTime;
    Ref<Image> imageIconReward;
    Ref<Button> btnGet;
    Ref<GameObject> btnWait, btnGetted, online_bg_04;
    FIELDS(textDesc, textValue, textWaitTime, text_waitTime, imageIconReward, btnGet, btnWait, btnGetted, online_bg_04);

    // Null until SetData; points to a row that the cell does not own.
    const OnlineTimeData* data = nullptr;
};

// Today's play time, as a bar with a marker for each gift, and the list of those gifts.
class PellixSignInPageOnlineTime : public Component, public ListSource {
public:
    void LoadData();
    void UpdateStates();
    void UpdateDot();

private:
    // The source is set at creation, so that it is in place before LoadData reloads the list.
    void OnCreate() override { recyclingList->SetSource(this); }
    void OnUpdate() override;
    void UpdateCountdown();
    void UpdateMarkers();
    int GetNumberOfCells(RecyclingList&) override;
    // Measured from the prefab whatever the index, so all cells get the same size.
    float GetCellViewSize(RecyclingList& list, int) override { return list.MeasureCell(itemPrefab); }
    Ref<CellView> GetCellView(RecyclingList& list, int dataIndex) override;

    Ref<GameObject> dotOnlineTime, rewardIconsParent, textTimeRefresh, textTip;
    Ref<Image> imageProgress;
    Ref<Text> text_NextRewardTime, text_TextTitle;
    Ref<RecyclingList> recyclingList;
    Template rewardIconPrefab, itemPrefab;
    FIELDS(dotOnlineTime, rewardIconsParent, textTimeRefresh, textTip, imageProgress, text_NextRewardTime,
           text_TextTitle, recyclingList, rewardIconPrefab, itemPrefab);

    // Unscaled seconds since the last UpdateStates.
    float timer = 0;
};

}  // namespace Pellix
