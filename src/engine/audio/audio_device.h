#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// A decoded sound: 16-bit frames, channels interleaved.
struct AudioSamples {
    int channels = 1;
    int rate = 44100;
    std::vector<int16_t> data;

    float Seconds() const { return static_cast<float>(data.size()) / static_cast<float>(channels * rate); }
};

// A sound on its way to the speakers. It stops when it is destroyed.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    virtual void Set(float volume, float pitch, bool loop) = 0;
};

// The speakers. No rule of the game depends on them: without a device it is merely silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // The samples live for the whole run, so a device may keep a copy by their address. None when out of voices.
    virtual std::unique_ptr<AudioVoice> Play(const AudioSamples& samples, float volume, float pitch, bool loop) = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

// Where all sound goes.
class AudioListener {
public:
    static void SetDevice(std::unique_ptr<AudioDevice> device);
    static AudioDevice* Device();

    static float Volume();
    static void SetVolume(float volume);
};

}  // namespace Engine
