/*
 * Plays sounds through OpenAL. OpenSpeakers opens the default device and makes its context
 * current, Speakers starts a Voice for each sound, and Output keeps the device, the context and
 * one buffer for each set of samples. Speakers and its voices share ownership of Output, so either
 * may go first.
 */
#include "platform/audio/speakers.h"

#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <unordered_map>

namespace Platform {
namespace {

using Engine::AudioSamples;

// The open device and the sounds uploaded to it. Voices share it, so it closes after the last of them.
class Output {
public:
    Output(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        // The buffers go while the context is still current, then the context is released and
        // destroyed, and the device closes last because the context depends on it. No source can
        // still hold a buffer, as each Voice keeps this object alive.
        for (const auto& [samples, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALuint BufferFor(const AudioSamples& samples) {
        // Sounds are known by their address, so samples must stay in place and unchanged while
        // this object lives. A new entry starts at 0, which OpenAL never gives to a generated
        // buffer, and so marks a sound not yet uploaded.
        ALuint& buffer = buffers[&samples];
        if (buffer == 0) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data.data(),
                         static_cast<ALsizei>(samples.data.size() * sizeof(int16_t)), samples.rate);
        }
        return buffer;
    }

private:
    ALCdevice* device;
    ALCcontext* context;
    std::unordered_map<const AudioSamples*, ALuint> buffers;
};

class Voice final : public Engine::AudioVoice {
public:
    Voice(std::shared_ptr<Output> output, ALuint source) : output(std::move(output)), source(source) {}
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    // This body runs before the members are released, so the source is deleted while output still
    // keeps the context open.
    ~Voice() override { alDeleteSources(1, &source); }

    void Set(float volume, float pitch, bool loop) override {
        alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
        alSourcef(source, AL_PITCH, pitch);
        alSourcei(source, AL_LOOPING, loop);
    }

private:
    std::shared_ptr<Output> output;
    ALuint source;
};

class Speakers final : public Engine::AudioDevice {
public:
    explicit Speakers(std::shared_ptr<Output> output) : output(std::move(output)) {}

    std::unique_ptr<Engine::AudioVoice> Play(const AudioSamples& samples, float volume, float pitch,
                                             bool loop) override {
        ALuint source = 0;
        alGenSources(1, &source);
        // When no further source can be had the name stays 0, and the caller gets no voice.
        if (source == 0) return nullptr;
        // The voice owns the source from here on, so it is freed even if the upload below throws.
        auto voice = std::make_unique<Voice>(output, source);
        voice->Set(volume, pitch, loop);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(output->BufferFor(samples)));
        alSourcePlay(source);
        return voice;
    }

    void SetMasterVolume(float volume) override { alListenerf(AL_GAIN, volume); }

private:
    std::shared_ptr<Output> output;
};

}  // namespace

std::unique_ptr<Engine::AudioDevice> OpenSpeakers() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context) {
        // No Output exists yet to close the device, so a device without a context is closed by
        // hand.
        if (device) alcCloseDevice(device);
        Engine::Log::Info("No sound output was found; the game stays silent.");
        return nullptr;
    }
    // OpenAL's al calls act on the current context, so this must come before any sound is played.
    alcMakeContextCurrent(context);
    return std::make_unique<Speakers>(std::make_shared<Output>(device, context));
}

}  // namespace Platform
