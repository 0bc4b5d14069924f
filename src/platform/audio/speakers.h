#pragma once

#include "engine/audio/audio_device.h"

namespace Platform {

// The system's sound output, or none when there is no such thing.
std::unique_ptr<Engine::AudioDevice> OpenSpeakers();

}  // namespace Platform
