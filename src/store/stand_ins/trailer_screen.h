#pragma once

#include "engine/ui/forward.h"
#include "store/stand_ins/service_screen.h"

namespace Pellix {

// The stand-in for a rewarded video: a short trailer for one of the game's own movies. Closing it early pays nothing.
class TrailerScreen : public ServiceScreen {
public:
    void Show(std::function<void(bool watched)> onAnswer);

private:
    void OnUpdate() override;
    void ShowTimeLeft();

    Ref<Image> imagePoster, imageProgress;
    Ref<Text> textTitle, textPitch, textCountdown;
    Ref<Button> btnClose;
    float seconds = 5;
    FIELDS(imagePoster, imageProgress, textTitle, textPitch, textCountdown, btnClose, seconds);

    float elapsed = 0;
};

}  // namespace Pellix
