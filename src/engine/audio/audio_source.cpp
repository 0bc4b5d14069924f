/*
 * Plays a clip on a device voice while counting down its length by itself. Play starts both and
 * Stop ends both; the setters for volume, pitch and loop pass changes to a running voice through
 * UpdateVoice.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/registry.h"
#include "engine/time/time.h"

namespace Engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::SetClip(AudioClip value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    UpdateVoice();
}

void AudioSource::SetPitch(float value) {
    constexpr float kLowestPitch = 0.01f;
    // The floor keeps the countdown in OnUpdate moving forward.
    pitch = std::max(value, kLowestPitch);
    UpdateVoice();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    UpdateVoice();
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveInHierarchy()) return;
    isPlaying = true;
    // A missing sound has length 0, so unless it loops it ends at the next update.
    secondsLeft = clip.Length();
    AudioDevice* device = AudioListener::Device();
    if (device && clip.Samples()) voice = device->Play(*clip.Samples(), volume, pitch, loop);
}

void AudioSource::Stop() {
    isPlaying = false;
    voice.reset();
}

void AudioSource::OnUpdate() {
    if (!isPlaying || loop) return;
    // At pitch 2 a clip of 3 seconds is over after 1.5.
    secondsLeft -= Time::UnscaledDelta() * pitch;
    // The voice is left to ring out: the speakers run a little behind the frame's clock.
    isPlaying = secondsLeft > 0;
}

void AudioSource::UpdateVoice() {
    if (voice && isPlaying) voice->Set(volume, pitch, loop);
}

}  // namespace Engine
