#pragma once

#include "ui/management/tasks/movie_task_row.h"

namespace Pellix {

class PellixMovieTaskSlotCellItem;

// One festival: its name, rewards and slots, and the buttons that see it through.
class PellixMovieTaskCellItem : public MovieTaskRow {
public:
    void RefreshCellView() override;
    void SetSlotInfo();
    // False, with a shake of the first slot at fault, when the task cannot start yet.
    bool CheckReady() const;
    const std::vector<Ref<PellixMovieTaskSlotCellItem>>& Slots() const { return paneContent; }

    // For the selection page, whose own views show the same task.
    Callback<> onQuickSelected;

private:
    void OnCreate() override;
    void ShowRewards() const;
    void ShowEnvelope() const;
    void UpdateBtns() const;
    void UpdateClock() const override;
    void OnQuickSelectClicked();
    void OnConfirmClicked();

    Ref<Image> imageEnvelopeGray, imageEnvelopeBody, ImageProgress, rewardIcon0, rewardIcon1;
    Ref<Text> textTitle, textCd, textTime, textTime2, rewardNum0, rewardNum1;
    Ref<GameObject> paneOpen, paneRewards, textCDBG, textCDBG2, textTimeProgress;
    Ref<Button> btnOpen, btnOpenAd, btnRefreshAd, btnAutoDispatch, btnConfirm, btnGet;
    std::vector<Ref<PellixMovieTaskSlotCellItem>> paneContent;
    FIELDS(imageEnvelopeGray, imageEnvelopeBody, ImageProgress, rewardIcon0, rewardIcon1, textTitle, textCd, textTime,
           textTime2, rewardNum0, rewardNum1, paneOpen, paneRewards, textCDBG, textCDBG2, textTimeProgress, btnOpen,
           btnOpenAd, btnRefreshAd, btnAutoDispatch, btnConfirm, btnGet, paneContent);
};

}  // namespace Pellix
