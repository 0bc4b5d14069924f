#pragma once

#include "engine/ui/ui.h"
#include "framework/namespaces.h"

namespace Cfg::IdleGame {
struct LevelData;
}

namespace Pellix {

// One cinema on the map: its picture and name and, once it is open, the way there and its tasks' rewards.
class PellixSwitchLevelItem : public CellView {
public:
    void SetData(const LevelData& level, Callback<int> onGo);

private:
    void OnCreate() override;
    void UpdatePaneUnlocked();
    void OnRewardBoxClicked();
    void OnBtnRewardClicked(int index);

    Ref<Image> icon, imageTaskProgress;
    Ref<Text> textName, textTaskProgress;
    Ref<Button> btnGo, getReward;
    Ref<GameObject> rewardContent, map_box03;
    std::vector<Ref<GameObject>> currentMarkers;
    std::vector<Ref<Image>> rewardIcons;
    std::vector<Ref<Text>> rewardNums;
    FIELDS(icon, imageTaskProgress, textName, textTaskProgress, btnGo, getReward, rewardContent, map_box03,
           currentMarkers, rewardIcons, rewardNums);

    const LevelData* levelData = nullptr;
    Callback<int> onCellClicked;
};

}  // namespace Pellix
