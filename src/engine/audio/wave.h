#pragma once

#include "engine/audio/audio_device.h"

#include <optional>
#include <string_view>

namespace Engine {

// Decodes a WAV file of 16-bit PCM in mono or stereo; none for anything else.
std::optional<AudioSamples> DecodeWave(std::string_view file);

}  // namespace Engine
