#pragma once

#include <functional>

#include "engine/core/numbers.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

// One weighted stretch of a loading bar.
struct ProgressStage {
    void SetProgress(float value) { Progress = Clamp01(value); }

    float Weight = 0;
    float Progress = 0;
    // Set by work that has to be asked how far it is. The bar's owner calls it every frame.
    std::function<void(ProgressStage&)> UpdateProgress;
};

}  // namespace PellixQuenby
