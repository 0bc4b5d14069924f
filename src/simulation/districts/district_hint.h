#pragma once

#include "engine/scene/game_object.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixDistrictController;

// The marker over a district that wants attention: power runs low, it can be upgraded, or it shows no movie.
class DistrictHint {
public:
    void CheckShowUpHint(const PellixDistrictController& district);

private:
    void ShowPlayedModel(const PellixDistrictController& district, int roomIndex, bool isPlaying);

    float checkTimeInterval = 1;
    Ref<GameObject> hintObject, playedHintModel;
};

}  // namespace Pellix
