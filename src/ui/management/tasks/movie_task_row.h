#pragma once

#include <memory>

#include "data/config/movie_rows.h"
#include "data/save/movie_task_record_data.h"
#include "framework/ui/video_scene.h"
#include "ui/management/list_page.h"

namespace Pellix {

// What both designs of a festival's row do: follow the task's state, and see the task through.
class MovieTaskRow : public CellView {
public:
    void SetData(std::shared_ptr<MovieTaskRecordData> task);

    void OnOpenClicked();
    void OnOpenAdClicked();
    void OnGetClicked();
    void OnSkipClicked();
    void OnRefreshAd();
    void OnCancelClicked();

    // For the selection page, whose own views show the same task.
    Callback<> onReplaced;

protected:
    static std::string TimeText(double seconds);
    static void ShowReward(Vec2 reward, Image& icon, Text& number);
    static void ShowVideoButton(const Ref<Button>& button, bool shown, VideoComeSceneId scene);
    const MovieTaskData& Kind() const;
    std::string FestivalName() const;

    std::shared_ptr<MovieTaskRecordData> movieTaskRecordData;
    MovieTaskState movieTaskStateNow{};

private:
    void OnUpdate() override;
    virtual void UpdateClock() const = 0;
    void OpenSelection() const;
    void Replace(int index, bool isAd, int excludedId);
};

}  // namespace Pellix
