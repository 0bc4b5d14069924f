/*
 * Keeps the game's sound clips together as public members of one shared settings object. Code
 * reads an effect's clip straight from its member, while background music goes through
 * GetRandomMusic, which draws from a list.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"
#include "framework/core/scriptable_object_singleton.h"

namespace PellixQuenby {

// Which clip plays for what, from content/settings/audio_config.xml.
class AudioConfig : public ScriptableObjectSingleton<AudioConfig> {
public:
    // Empty when there is no music.
    AudioClip GetRandomMusic() const;

    // A clip entered twice takes two places in the draw, so repeats raise its chance.
    std::vector<AudioClip> GameBGM;
    AudioClip GuideBGM, UIBack, ProgressSpeedUp, StarPop, BuildingComplete, BusWhistle, ClickUI, ClickBuilding, CloseUI,
        FlyExp, EarnMoney, GetMoney, GetGem, GetKey, GetStar, GetPack, BoxDrop, BoxOpen, OpenChest, TrainNormal,
        TrainRare, TrainEpic, TrainLegend, MovieStart, TaskComplete, UpgradeItem, UpgradeMovie, TrainLineUnlock,
        RankPopup, DailyTask, ChallengeTask, FireWork;
    // A clip added above has to be named here as well, or it is left out of the fields that the
    // settings carry.
    FIELDS(GameBGM, GuideBGM, UIBack, ProgressSpeedUp, StarPop, BuildingComplete, BusWhistle, ClickUI, ClickBuilding,
           CloseUI, FlyExp, EarnMoney, GetMoney, GetGem, GetKey, GetStar, GetPack, BoxDrop, BoxOpen, OpenChest,
           TrainNormal, TrainRare, TrainEpic, TrainLegend, MovieStart, TaskComplete, UpgradeItem, UpgradeMovie,
           TrainLineUnlock, RankPopup, DailyTask, ChallengeTask, FireWork);
};

}  // namespace PellixQuenby
