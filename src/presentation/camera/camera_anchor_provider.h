#pragma once

#include "framework/core/singleton.h"

namespace Pellix {

// Measures the band of screen that the info bar and a bottom panel leave free. Its results say how far the band's
// middle lies above the screen's, as a share of the screen's height.
class PellixCameraAnchorProvider : public Singleton<PellixCameraAnchorProvider> {
public:
    void Init();
    float ScreenOffsetPercentNormal() { return Measured(screenOffsetPercentNormal); }
    float ScreenOffsetPercentRoom() { return Measured(screenOffsetPercentRoom); }

private:
    float Measured(const float& percent);

    Ref<GameObject> top, bottom, bottomScreeningRoom;
    float screenOffsetPercentNormal = 0, screenOffsetPercentRoom = 0;
    Vec2i measuredScreen;

    FIELDS(top, bottom, bottomScreeningRoom);
};

}  // namespace Pellix
