/*
 * Hands out audio sources from a list of channels and records what each was last started as.
 * Pooled channels serve sounds and music and are taken again once their source falls silent; lent
 * ones stay with their caller until released. Playing goes through TakeChannel, which resets a
 * channel before use, and the Stop and Release calls find their channels by the recorded use. Init
 * must run before anything is played, since it empties the list and forgets the music.
 */
#include "framework/audio/audio_manager.h"

#include <deque>

#include "engine/core/log.h"
#include "framework/core/game_settings_prefs.h"
#include "framework/tween/tween_extensions.h"

namespace PellixQuenby {
namespace {

constexpr int kInitialSources = 4;
constexpr float kMusicChangeSeconds = 1;
constexpr const char* kMissingClip = "[AudioManager]: Audio clip is null";

// A source, and what it was last started as.
struct Channel {
    // None marks a channel that was released or faded out. A sound that simply ended keeps Sound
    // until its channel is taken again.
    enum class Use { None, Sound, Music, Custom };

    Ref<AudioSource> source;
    bool isPooled = true;
    Use use = Use::None;
    bool autoRelease = false;
    TweenCasePtr fade = nullptr;

    // A fade that outlived its sound would stop whatever the source plays next.
    void CancelFade() {
        if (fade) std::exchange(fade, nullptr)->Kill();
    }

    // Returns whether a fade is now running. If the tween comes back inactive the volume is set at
    // once, so the target is reached either way.
    bool FadeTo(float volume, float seconds) {
        CancelFade();
        fade = TweenExtensions::MDOVolume(source, volume, seconds);
        if (!fade->isActive) source->SetVolume(volume);
        return fade->isActive;
    }

    void Release() {
        CancelFade();
        source->SetClip({});
        use = Use::None;
    }

    void Stop(float fadeTime) {
        if (fadeTime == 0 || !FadeTo(0, fadeTime)) return Release();
        // The use is kept until the fade ends, so ReleaseAll can still find the channel and cut
        // the fade short.
        fade->OnComplete({&*source, [this] {
                              source->Stop();
                              if (std::exchange(use, Use::None) == Use::Sound) source->SetVolume(1);
                          }});
    }
};
using Use = Channel::Use;

// A deque, because growing at the end leaves existing channels where they are: a fade's callback
// holds a pointer to its channel.
std::deque<Channel> channels;
AudioClip curMusicClip;
float musicVolumePercentage = 1;
Ref<AudioSource> currentMusicSource;

Channel& CreateChannel(bool isPooled) {
    return channels.emplace_back(Channel{AudioManager::Instance()->Object().AddComponent<AudioSource>(), isPooled});
}

// A free channel with the default settings of its type.
Channel& TakeChannel(Use use, AudioType type) {
    const bool isPooled = use != Use::Custom;
    const auto free = std::ranges::find_if(channels, [isPooled](const Channel& each) {
        // A pooled channel is free when silent, whatever its use says. A lent one may be silent
        // and still belong to its caller, so only None frees it.
        return each.isPooled == isPooled && (isPooled ? !each.source->IsPlaying() : each.use == Use::None);
    });
    // The pool grows only when no channel of the wanted kind is free, and doesn't shrink until
    // Init.
    Channel& channel = free != channels.end() ? *free : CreateChannel(isPooled);
    channel.Release();
    channel.use = use;
    channel.source->SetLoop(type == AudioType::Music);
    channel.source->SetVolume(AudioManager::Volume());
    channel.source->SetPitch(1);
    return channel;
}

Channel& Play(AudioType type, const AudioClip& clip, float volume, float pitch) {
    Channel& channel = TakeChannel(type == AudioType::Music ? Use::Music : Use::Sound, type);
    channel.source->SetClip(clip);
    channel.source->SetVolume(volume);
    channel.source->SetPitch(pitch);
    channel.source->Play();
    return channel;
}

// The use must match as well as the source, so a handle kept from an old sound can't stop music
// that has since taken the same source.
void Stop(Use use, const Ref<AudioSource>& source, float fadeTime) {
    for (Channel& channel : channels)
        if (channel.use == use && channel.source == source) channel.Stop(fadeTime);
}

void ReleaseAll(Use use) {
    for (Channel& channel : channels)
        if (channel.use == use && (use != Use::Custom || channel.autoRelease)) channel.Release();
}

void SetVolumeOfAll(Use use, float volume) {
    for (Channel& channel : channels)
        if (channel.use == use) channel.source->SetVolume(volume);
}

}  // namespace

void AudioManager::Init() {
    // A manager made anew finds no channels of one that was destroyed before it.
    channels.clear();
    curMusicClip = {};
    musicVolumePercentage = 1;
    currentMusicSource = {};
    for (int i = 0; i < kInitialSources; ++i) CreateChannel(true);
}

Ref<AudioSource> AudioManager::PlaySound(const AudioClip& clip, float share, float pitch) {
    if (!IsAudioEnabled()) return {};
    if (!clip) Log::Warning(kMissingClip);
    return Play(AudioType::Sound, clip, Volume() * share, pitch).source;
}

void AudioManager::PlayMusic(AudioClip clip, float share, float fadeTime) {
    if (!clip) return Log::Warning("Music is null.");
    // Must come before currentMusicSource is replaced. The old track keeps playing while it fades,
    // so Play takes another channel and the two overlap.
    StopCurrentMusic(kMusicChangeSeconds);
    // The clip is a copy, since SetIsMusicEnabled passes curMusicClip itself. It is remembered
    // before the option is checked, so that switching music on later can start it.
    curMusicClip = std::move(clip);
    musicVolumePercentage = share;
    if (!IsMusicEnabled()) return;

    // With a music volume of 0.8 and a share of 0.5 the track ends up at 0.4, at once or by fading
    // up from 0.
    const float volume = MusicVolume() * share;
    Channel& channel = Play(AudioType::Music, curMusicClip, fadeTime > 0 ? 0 : volume, 1);
    currentMusicSource = channel.source;
    if (fadeTime > 0) channel.FadeTo(volume, fadeTime);
}

bool AudioManager::IsPlayingSound(const AudioClip& clip) {
    return clip && std::ranges::any_of(channels, [&](const Channel& each) {
               return each.isPooled && each.source->Clip() == clip && each.source->IsPlaying();
           });
}

bool AudioManager::IsMusicEnabled() { return GameSettingsPrefs::GetBool("IsMusicEnabled", true); }
bool AudioManager::IsAudioEnabled() { return GameSettingsPrefs::GetBool("IsAudioEnabled", true); }
float AudioManager::Volume() { return GameSettingsPrefs::GetFloat("Volume", 1); }
float AudioManager::MusicVolume() { return GameSettingsPrefs::GetFloat("MusicVolume", 1); }

void AudioManager::SetIsMusicEnabled(bool enabled) {
    // Stored first, because PlayMusic reads the option again.
    GameSettingsPrefs::SetBool("IsMusicEnabled", enabled);
    if (enabled)
        PlayMusic(curMusicClip, musicVolumePercentage, kMusicChangeSeconds);
    else
        ReleaseMusic();
}

// Sounds already playing go on; PlaySound asks at its next call.
void AudioManager::SetIsAudioEnabled(bool enabled) { GameSettingsPrefs::SetBool("IsAudioEnabled", enabled); }

void AudioManager::SetVolume(float volume) {
    GameSettingsPrefs::SetFloat("Volume", volume);
    SetVolumeOfAll(Use::Sound, volume);
    SetVolumeOfAll(Use::Custom, volume);
}

void AudioManager::SetMusicVolume(float volume) {
    GameSettingsPrefs::SetFloat("MusicVolume", volume);
    SetVolumeOfAll(Use::Music, volume * musicVolumePercentage);
}

std::optional<AudioCase> AudioManager::PlaySmartSound(const AudioClip& clip, float share, float pitch) {
    if (const Ref<AudioSource> source = PlaySound(clip, share, pitch)) return AudioCase(source, AudioType::Sound);
    return std::nullopt;
}

std::optional<AudioCase> AudioManager::PlaySmartMusic(const AudioClip& clip, float share, float pitch) {
    if (!IsMusicEnabled()) return std::nullopt;
    if (!clip) Log::Error(kMissingClip);
    // curMusicClip stays as it is, so switching music back on restarts the main track and not this
    // one.
    return AudioCase(Play(AudioType::Music, clip, Volume() * share, pitch).source, AudioType::Music);
}

AudioCaseCustom AudioManager::GetCustomSource(bool autoRelease, AudioType type) {
    Channel& channel = TakeChannel(Use::Custom, type);
    channel.autoRelease = autoRelease;
    return {channel.source, type, autoRelease};
}

void AudioManager::StopSound(Ref<AudioSource> source, float fadeTime) { Stop(Use::Sound, source, fadeTime); }
void AudioManager::StopMusic(Ref<AudioSource> source, float fadeTime) { Stop(Use::Music, source, fadeTime); }
Ref<AudioSource> AudioManager::MusicSource() { return currentMusicSource; }

void AudioManager::StopCurrentMusic(float fadeTime) { StopMusic(currentMusicSource, fadeTime); }

void AudioManager::StopStream(const AudioCase& audioCase, float fadeTime) {
    Stop(audioCase.type == AudioType::Sound ? Use::Sound : Use::Music, audioCase.source, fadeTime);
}

// The overload is chosen at compile time, so pass a lent source as AudioCaseCustom: its channel's
// use is Custom, which the other overload doesn't look for.
void AudioManager::StopStream(const AudioCaseCustom& audioCase, float fadeTime) {
    ReleaseCustomSource(audioCase, fadeTime);
}

void AudioManager::ReleaseCustomSource(const AudioCaseCustom& audioCase, float fadeTime) {
    Stop(Use::Custom, audioCase.source, fadeTime);
}

void AudioManager::ReleaseMusic() { ReleaseAll(Use::Music); }
void AudioManager::ReleaseSounds() { ReleaseAll(Use::Sound); }
void AudioManager::ReleaseCustomStreams() { ReleaseAll(Use::Custom); }

void AudioManager::ReleaseStreams() {
    ReleaseMusic();
    ReleaseSounds();
    ReleaseCustomStreams();
}

}  // namespace PellixQuenby
