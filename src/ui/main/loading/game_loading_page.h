#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/core/progress_stage.h"

namespace Pellix {

// The first thing a player sees: it starts the whole game up, behind a bar and a rotating tip.
class PellixGameLoadingPage : public Component {
    enum Stage { AssetPackage, MainScene, LevelScene, App, Wait, kStageCount };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine Init();
    Routine LoadMainScene();
    Routine SettleRecord();
    void OnGetUserData(const std::string& data);
    void KeepLocalRecord();

    void UpdateBar();
    void ShowRandomTip();

    std::array<ProgressStage, kStageCount> stages{{{0.1f}, {0.1f}, {0.3f}, {0.2f}, {0.3f}}};
    float _randomTipTimer = 0;
    std::string lastTip;

    Ref<Text> versionNumber, textTips, textLoadings;
    Ref<Image> imageLoading;
    Ref<GameObject> panel, panelBg, panelBgImage;
    // The most that the bar rises in a second.
    float MaxSpeed = 0.4f;
    FIELDS(versionNumber, textTips, textLoadings, imageLoading, panel, panelBg, panelBgImage, MaxSpeed);
};

}  // namespace Pellix
