#pragma once

#include <optional>

#include "framework/audio/audio_case.h"
#include "framework/core/singleton.h"

namespace PellixQuenby {

// Plays the music and the sound effects on a growing pool of sources, and keeps the player's sound options.
// A share is a fraction of the player's volume. Fades run in game time.
class AudioManager : public Singleton<AudioManager> {
public:
    static void Init();

    // None while sounds are switched off.
    static Ref<AudioSource> PlaySound(const AudioClip& clip, float share = 1, float pitch = 1);
    // Replaces the current music. While music is switched off the clip is remembered for later.
    static void PlayMusic(AudioClip clip, float share = 1, float fadeTime = 0);
    static bool IsPlayingSound(const AudioClip& clip);
    // The source of the current music, if any has played.
    static Ref<AudioSource> MusicSource();

    static bool IsMusicEnabled();
    static bool IsAudioEnabled();
    static float Volume();
    static float MusicVolume();
    static void SetIsMusicEnabled(bool enabled);
    static void SetIsAudioEnabled(bool enabled);
    static void SetVolume(float volume);
    static void SetMusicVolume(float volume);

    static std::optional<AudioCase> PlaySmartSound(const AudioClip& clip, float share = 1, float pitch = 1);
    // Plays beside the current music.
    static std::optional<AudioCase> PlaySmartMusic(const AudioClip& clip, float share = 1, float pitch = 1);
    static AudioCaseCustom GetCustomSource(bool autoRelease, AudioType type = AudioType::Sound);

    static void StopSound(Ref<AudioSource> source, float fadeTime = 0);
    static void StopMusic(Ref<AudioSource> source, float fadeTime = 0);
    static void StopCurrentMusic(float fadeTime = 0);
    static void StopStream(const AudioCase& audioCase, float fadeTime = 0);
    static void StopStream(const AudioCaseCustom& audioCase, float fadeTime = 0);
    static void ReleaseCustomSource(const AudioCaseCustom& audioCase, float fadeTime = 0);

    static void ReleaseMusic();
    static void ReleaseSounds();
    static void ReleaseCustomStreams();
    static void ReleaseStreams();
};

}  // namespace PellixQuenby
