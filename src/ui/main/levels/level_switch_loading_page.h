#pragma once

#include "framework/ui/ui_base_page.h"

namespace Pellix {

// Covers the screen while another cinema loads.
class PellixLevelSwitchLoadingPage : public PellixUIBasePage {
public:
    void OnOpen() override;

private:
    void OnUpdate() override;
    void Finish();
    void LightDot();

    Ref<Text> levelName;
    Ref<Image> levelImage;
    std::vector<Ref<Image>> dots;
    float dotSwitchSpeed = 0.2f;
    FIELDS(levelName, levelImage, dots, dotSwitchSpeed);

    // Seconds shown.
    float progress = 0;
    bool isClosed = true;
};

}  // namespace Pellix
