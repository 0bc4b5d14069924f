#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"
#include "framework/ui/video_scene.h"

namespace Pellix {

// A panel within the building pages that offers double extra cash for the player's first video.
class PellixBigAdPopPage : public Component {
public:
    // For a player who is short of cash.
    static bool IsDue();

    void OnOpen();
    // Counts as turning the offer down. Does nothing while it is hidden.
    void CloseSelf();
    void SetValueText(std::string_view text) const;
    void SetValueModelText(std::string_view text) const;

private:
    void OnCreate() override;
    void UpdateStates();
    void OnAdClick();
    void OnVideoReward();

    VideoComeSceneId videoSceneId = VideoComeSceneId::excash;
    Ref<Button> closeBtn, btnAd, btnSkipAd;
    Ref<Text> textValue, textBigValue;
    FIELDS(videoSceneId, closeBtn, btnAd, btnSkipAd, textValue, textBigValue);

    bool isRewarded = false;
    int rewardCnt = 0;
};

}  // namespace Pellix
