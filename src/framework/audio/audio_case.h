#pragma once

#include "engine/audio/audio_source.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

enum class AudioType { Music, Sound };

// A handle to a sound or a piece of music that has a source.
class AudioCase {
public:
    AudioCase(Ref<AudioSource> source, AudioType type) : source(source), type(type) {}
    virtual ~AudioCase() = default;

    virtual void Play() const { source->Play(); }

    Ref<AudioSource> source;
    AudioType type;
};

// A source lent to its caller, who gives it a clip.
class AudioCaseCustom final : public AudioCase {
public:
    AudioCaseCustom(Ref<AudioSource> source, AudioType type, bool autoRelease)
        : AudioCase(source, type), autoRelease(autoRelease) {}

    void Play() const override;

    // Whether releasing all streams takes it back too.
    bool autoRelease;
};

}  // namespace PellixQuenby
