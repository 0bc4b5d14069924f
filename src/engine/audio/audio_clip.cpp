/*
 * Loads sounds by name into one table that all clips share. Length goes through Samples, so asking
 * for it may read the file.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/audio/wave.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

std::optional<AudioSamples> Load(const std::string& path) {
    const std::optional<std::string> file = Resources::ReadFile(path);
    if (!file) return std::nullopt;
    std::optional<AudioSamples> samples = DecodeWave(*file);
    if (!samples) Log::Error(path + " is not a 16-bit PCM sound");
    return samples;
}

}  // namespace

const AudioSamples* AudioClip::Samples() const {
    static std::map<std::string, std::optional<AudioSamples>> loaded;
    if (name.empty()) return nullptr;
    // The empty entry goes in before loading, so a sound that failed is neither read nor logged
    // again. Entries are never erased, which keeps the returned pointers valid.
    const auto [entry, isNew] = loaded.try_emplace(name);
    if (isNew) entry->second = Load("sounds/" + name + ".wav");
    return entry->second ? &*entry->second : nullptr;
}

float AudioClip::Length() const {
    const AudioSamples* samples = Samples();
    return samples ? samples->Seconds() : 0;
}

}  // namespace Engine
