#pragma once

#include <string>
#include <string_view>

namespace Engine {

struct AudioSamples;

// Names the sound at "sounds/NAME.wav", which is read when first played. An empty clip tests false.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : name(std::move(name)) {}

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const { return name; }

    // Kept for the run. None for a sound that is missing or damaged, which then is merely silent.
    const AudioSamples* Samples() const;
    float Length() const;

private:
    std::string name;
};

inline void Parse(std::string_view text, AudioClip& clip) { clip = AudioClip(std::string(text)); }

}  // namespace Engine
