#include "framework/audio/audio_manager.h"
#include "playtest/command.h"

using namespace PellixQuenby;

namespace Playtest {
namespace {

// The music's switch and the sound's, each "on" or "off".
const Command expectAudio("expect-audio", [](Session&, Arguments& arguments) {
    const auto word = [](bool isOn) { return std::string(isOn ? "on" : "off"); };
    const std::string actual = word(AudioManager::IsMusicEnabled()) + " " + word(AudioManager::IsAudioEnabled());
    if (actual != arguments.Rest()) throw Failure("music and sound are " + actual);
});

}  // namespace
}  // namespace Playtest
