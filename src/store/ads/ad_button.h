#pragma once

#include "engine/ui/controls/button.h"
#include "framework/namespaces.h"

namespace Pellix {

// A button that can be pressed only while a rewarded video is ready. Showing the video is up to its page.
class AdButton : public Button {
public:
    bool AdEnabled() const { return adEnabled; }
    void SetAdEnabled(bool value);
    void PlayShiny() { SetShiny(true); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnAdClick();
    void CheckVideoState();
    void ShowReadiness(bool isReady);
    void SetShiny(bool on);

    std::string AdSceneId;
    bool adEnabled = true;
    bool shines = false;
    Ref<GameObject> adIcon;
    OptionalRef<GameObject> loadingIcon;
    FIELDS(AdSceneId, adEnabled, shines, adIcon, loadingIcon);

    bool isVideoReady = false;
    double lastCheckTime = 0;
};

}  // namespace Pellix
