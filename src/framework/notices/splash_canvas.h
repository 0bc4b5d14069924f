#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

// Starts the kit behind a splash picture, and hands over to the main scene once it has been seen.
// It stands in place of the loading page: a first scene with both would start the kit twice.
class SplashCanvas : public Component {
private:
    void OnStart() override { StartUp(); }
    void OnUpdate() override;
    Task<> StartUp();
    Task<> PreLoadInstance();

    AudioClip BGMLoading;
    float duration = 0.7f;
    FIELDS(BGMLoading, duration);

    bool isPreLoadOver = false;
    bool isATTChecked = false;
    int frameCount = 0;
};

}  // namespace PellixQuenby
