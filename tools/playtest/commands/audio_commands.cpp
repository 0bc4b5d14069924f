/*
 * Adds two commands to the playtest registry, one that checks the audio switches and one that
 * reports them as JSON with the volumes and what is playing.
 */
#include <nlohmann/json.hpp>

#include "framework/audio/audio_manager.h"
#include "playtest/command.h"

using namespace PellixQuenby;

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;

// The music's switch and the sound's, each "on" or "off".
const Command expectAudio("expect-audio", [](Session&, Arguments& arguments) {
    const auto word = [](bool isOn) { return std::string(isOn ? "on" : "off"); };
    const std::string actual = word(AudioManager::IsMusicEnabled()) + " " + word(AudioManager::IsAudioEnabled());
    // Compares all that is left, so the line must read music first, then sound, with a single
    // space between: "on off".
    if (actual != arguments.Rest()) throw Failure("music and sound are " + actual);
});

// The player's switches and volumes, what plays and how loud its source is now.
const Command audio("audio", [](Session& session, Arguments&) {
    const Ref<AudioSource> music = AudioManager::MusicSource();
    const bool isMusicPlaying = music && music->IsPlaying();
    int sounds = 0;
    // Without a manager the count stays 0. The music's source is left out, as it is reported on
    // its own.
    if (AudioManager::Instance())
        for (const auto& source :
             AudioManager::Instance()->Object().GetComponentsInChildren<AudioSource>(Inactive::Include))
            sounds += source != music && source->IsPlaying();
    // The ordered JSON type keeps the keys as written here. While no music plays, the clip is
    // empty and the level 0, and the source is not read.
    session.Report(Json{
        {"music",
         {{"on", AudioManager::IsMusicEnabled()},
          {"volume", Rounded(AudioManager::MusicVolume())},
          {"playing", isMusicPlaying},
          {"clip", isMusicPlaying ? music->Clip().Name() : ""},
          {"level", isMusicPlaying ? Rounded(music->Volume()) : 0}}},
        {"sound",
         {{"on", AudioManager::IsAudioEnabled()}, {"volume", Rounded(AudioManager::Volume())}, {"playing", sounds}}}}
                       .dump());
});

}  // namespace
}  // namespace Playtest
