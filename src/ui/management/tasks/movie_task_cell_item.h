#pragma once

#include <memory>

#include "data/save/movie_task_record_data.h"
#include "ui/management/list_page.h"

namespace Pellix {

class PellixMovieTaskSlotCellItem;

// One festival: its name, rewards and slots, and the buttons that see it through. It follows its task's state.
class PellixMovieTaskCellItem : public CellView {
public:
    void SetData(std::shared_ptr<MovieTaskRecordData> task);
    void RefreshCellView() override;
    void SetSlotInfo();
    // False, with a shake of the first slot at fault, when the task cannot start yet.
    bool CheckReady() const;
    const std::vector<Ref<PellixMovieTaskSlotCellItem>>& Slots() const { return paneContent; }

    void OnOpenAdClicked();
    void OnCancelClicked();

    // For the selection page, whose own views show the same task.
    Callback<> onReplaced, onQuickSelected;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowRewards() const;
    void ShowEnvelope() const;
    void UpdateBtns() const;
    void UpdateClock() const;
    void OnOpenClicked();
    void OpenSelection() const;
    void OnQuickSelectClicked();
    void OnConfirmClicked();
    void OnGetClicked();
    void OnSkipClicked();
    void OnRefreshAd();
    void Replace(int index, bool isAd, int excludedId);

    Ref<Image> imageEnvelopeGray, imageEnvelopeBody, ImageProgress, rewardIcon0, rewardIcon1;
    Ref<Text> textTitle, textCd, textTime, textTime2, rewardNum0, rewardNum1;
    Ref<GameObject> paneOpen, paneRewards, textCDBG, textCDBG2, textTimeProgress;
    Ref<Button> btnOpen, btnOpenAd, btnRefreshAd, btnAutoDispatch, btnConfirm, btnGet;
    std::vector<Ref<PellixMovieTaskSlotCellItem>> paneContent;
    FIELDS(imageEnvelopeGray, imageEnvelopeBody, ImageProgress, rewardIcon0, rewardIcon1, textTitle, textCd, textTime,
           textTime2, rewardNum0, rewardNum1, paneOpen, paneRewards, textCDBG, textCDBG2, textTimeProgress, btnOpen,
           btnOpenAd, btnRefreshAd, btnAutoDispatch, btnConfirm, btnGet, paneContent);

    std::shared_ptr<MovieTaskRecordData> movieTaskRecordData;
    MovieTaskState movieTaskStateNow{};
};

}  // namespace Pellix
