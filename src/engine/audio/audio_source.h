#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace Engine {

// Plays one clip at a time, whatever the time scale. It keeps time itself, so it behaves the same without speakers.
class AudioSource : public Component {
public:
    const AudioClip& Clip() const { return clip; }
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool Loops() const { return loop; }

    // Stops whatever was playing.
    void SetClip(AudioClip value);
    void SetVolume(float value);
    void SetPitch(float value);
    void SetLoop(bool value);

    // Starts the clip from its beginning; without a clip it does nothing.
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }

private:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }
    void UpdateVoice();

    AudioClip clip;
    float volume = 1, pitch = 1;
    bool loop = false;
    FIELDS(clip, volume, pitch, loop);

    bool isPlaying = false;
    float secondsLeft = 0;
    std::unique_ptr<AudioVoice> voice;
};

}  // namespace Engine
