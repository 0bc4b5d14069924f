#pragma once

#include <string>

#include "engine/core/callback.h"
#include "framework/namespaces.h"

namespace Pellix {

// Where ads come from.
class IAdsHandler {
public:
    virtual ~IAdsHandler() = default;

    virtual void Init() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterVideo(const std::string& sceneID) = 0;
    virtual bool IsRewardVideoReady() = 0;
    // The callback runs once, and only if the reward is earned.
    virtual void ShowRewardVideo(const std::string& sceneID, Callback<> callback) = 0;
};

}  // namespace Pellix
