#pragma once

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

// A short notice that an interstitial is about to play.
class AdsInterVideoTipCanvas : public Component {
public:
    // Calls back once the player has had time to read it, and hides itself soon after.
    void Show(Callback<> onFullScreenVideoTipShowed);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Callback<> onShowed;
    double openTime = 0;
};

}  // namespace Pellix
