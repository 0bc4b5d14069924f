#pragma once

#include "engine/core/named_enum.h"
#include "framework/core/singleton.h"

namespace Pellix {

NAMED_ENUM(SoftGuideId, None, MainTaskBtn);

// A hint that blocks nothing: it draws a new player's eye to the task button, until enough tasks have been claimed.
class PellixSoftGuideManager : public Singleton<PellixSoftGuideManager> {
public:
    void CheckGuide(SoftGuideId id);
    void StartGuide(SoftGuideId id);
    // With the flag the hint is over for good; without it, it may start again.
    void GuideOver(bool changeGuideFlag);

    SoftGuideId guideNow = SoftGuideId::None;
};

}  // namespace Pellix
