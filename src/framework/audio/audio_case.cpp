/*
 * Starts a lent source only when it has a clip, and otherwise logs.
 */
#include "framework/audio/audio_case.h"

#include "engine/core/log.h"

namespace PellixQuenby {

void AudioCaseCustom::Play() const {
    if (source->Clip())
        source->Play();
    else
        Log::Info("Audio clip is null");
}

}  // namespace PellixQuenby
