/*
 * Draws one background track from the configured list, with a check that keeps an empty list from
 * being indexed.
 */
#include "data/settings/audio_config.h"

#include "engine/core/numbers.h"
#include "engine/core/random.h"

namespace PellixQuenby {

AudioClip AudioConfig::GetRandomMusic() const {
    return GameBGM.empty() ? AudioClip{} : GameBGM[Random::Effects().Range(0, Count(GameBGM))];
}

}  // namespace PellixQuenby
