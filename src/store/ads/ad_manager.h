#pragma once

#include <map>

#include "framework/core/singleton.h"
#include "framework/ui/video_scene.h"

namespace Pellix {

// The game's front for rewarded videos: pays out, at once for owners of no-ads, and counts every payout for tasks.
class PellixAdManager : public Singleton<PellixAdManager> {
public:
    // The callback runs only if the reward is earned. Each request replaces the one before.
    void ShowRewardVideo(VideoComeSceneId scene, Callback<> callback);
    // Asking may start a load.
    bool HasVideo() const;
    void ShowInterVideo(InterSysSceneId scene) const;
    // This platform asks no permission for tracking.
    void CheckAtt() const {}

    VideoComeSceneId GetVideoComeSceneIdNow() const { return sid; }
    static std::string GetVid(VideoComeSceneId scene) { return EnumName(scene); }

    // Both count within this run only.
    int noAdsAutoPopTimes = 0;
    int profitAddWatchTimes = 0;

private:
    void OnVideo();

    VideoComeSceneId sid = VideoComeSceneId::excash;
    Callback<> adVideoCallback;
    std::map<VideoComeSceneId, double> lastShowTimes;
};

}  // namespace Pellix
