#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"
#include "framework/ui/video_scene.h"

namespace Pellix {

// Keeps a rewarded-video button in step with whether a video is ready: its look, whether it can be pressed, and its
// children "hasAds" and "noAds". It looks again every few seconds for as long as the button is shown.
class VideoButton : public Component {
public:
    enum class Look { Green, Purple };

    // Adds itself to the button when needed.
    static VideoButton& On(const Ref<Button>& button);
    // Looks at once, and reports each look to the analytics under this scene.
    void Follow(VideoComeSceneId videoScene, Look enabledLook = Look::Green);
    // Owners of no-ads see the skip button in the video button's place; everybody else the video button, following.
    static void ShowOrSkip(const Ref<Button>& btnAd, const Ref<Button>& btnSkipAd, VideoComeSceneId videoScene);

private:
    void OnCreate() override;
    void UpdateAdBtn();

    VideoComeSceneId scene{};
    Look look = Look::Green;
};

}  // namespace Pellix
